/*
 * Tests the registry that maps numeric ids to scene objects under the UI root, and the button
 * bindings made through it. A test builds elements below the root, calls Init to walk them, and
 * then looks components up by id and type or binds a button to a method name on some receiver.
 * Init must come before lookups and bindings, because they find nothing until the registry is
 * filled. Clicks are observed through MessageRecorder components, which keep the names of the
 * calls that reached them.
 */
#include "ui/Vesk_IDManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "ui/WindowBase.h"
#include "widgets/Button.h"
#include "widgets/FrameDriver.h"
#include "widgets/Label.h"
#include "widgets/MessageRecorder.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

using widgets_test::MessageRecorder;
using Calls = std::vector<std::string>;

// A window that binds its close button (id 2204) to "A" in its InitGUI.
class BindingWindow : public WindowBase {
public:
    // Must be set before InitGUI is sent, because the override uses it without a null check.
    Vesk_IDManager* ids = nullptr;
    int inits = 0;

protected:
    // The base class calls this from its InitGUI handling, and inits counts the calls so that a
    // repeated run would show.
    void OnInitGUI() override {
        ++inits;
        ids->SetButtonEvent(2204, &gameObject(), "A");
    }
};

class Vesk_IDManagerTest : public ::testing::Test {
protected:
    // The root has to carry this exact name, as Init finds the UI tree by it.
    Vesk_IDManagerTest() { root = scene.runtime.CreateObject(Vesk_IDManager::kUIRootName); }

    engine::SceneObject* Element(engine::SceneObject* parent, const char* name, int id) {
        engine::SceneObject* o = parent->CreateChild(name);
        o->AddComponent<Vesk_ID>(id);
        return o;
    }

    widgets_test::FrameDriver scene;
    engine::SceneObject* root = nullptr;
    Vesk_IDManager ids;
};

TEST_F(Vesk_IDManagerTest, AnElementWithoutAnIdIsNotRegisteredAndKeepsItsName) {
    // An id of -1 marks an element as having none, so it is skipped by the walk and a lookup of -1
    // finds nothing.
    engine::SceneObject* loose = Element(root, "Decoration", -1);
    loose->AddComponent<widgets::Sprite>();
    ids.Init(scene.runtime);
    EXPECT_TRUE(ids.m_Init);
    EXPECT_EQ(loose->name(), "Decoration");
    EXPECT_TRUE(ids.IDList().empty());
    EXPECT_EQ(ids.FindInID<widgets::Sprite>(-1), nullptr);
}

TEST_F(Vesk_IDManagerTest, TheFirstInHierarchyOrderWinsAndBothAreRenamed) {
    // Hierarchy order is depth first: the nested one comes before the later sibling.
    engine::SceneObject* friends = Element(root, "FriendList", 2200);
    engine::SceneObject* nested = Element(friends, "CloseBtn", 2204);
    engine::SceneObject* upgrade = Element(root, "Upgrade", 2200);
    engine::SceneObject* later = Element(upgrade, "CloseBtn", 2204);
    auto* first = nested->AddComponent<widgets::Button>();
    later->AddComponent<widgets::Button>();

    ids.Init(scene.runtime);
    EXPECT_EQ(ids.FindInID<widgets::Button>(2204), first);
    EXPECT_EQ(nested->name(), "CloseBtn  2204");
    EXPECT_EQ(later->name(), "CloseBtn  2204");
    EXPECT_EQ(friends->name(), "FriendList  2200");
    EXPECT_EQ(upgrade->name(), "Upgrade  2200");
    // Four elements share two ids, so two entries remain: 2200 for FriendList and 2204 for the
    // button nested in it. The duplicates are left out of the list but still get the id added to
    // their names.
    ASSERT_EQ(ids.IDList().size(), 2u);
    EXPECT_EQ(&ids.IDList()[0]->gameObject(), friends);
    EXPECT_EQ(&ids.IDList()[1]->gameObject(), nested);
}

TEST_F(Vesk_IDManagerTest, AnInactiveWindowsElementsAreRegisteredAndBindable) {
    engine::SceneObject* window = Element(root, "MailBox", 3200);
    engine::SceneObject* close = Element(window, "Close", 3204);
    auto* button = close->AddComponent<widgets::Button>();
    // Hidden before Init on purpose: the walk must also reach inactive children, or windows that
    // start closed could not be bound.
    window->SetActive(false);
    auto* recorder = scene.runtime.CreateObject("MailBoxWindow")->AddComponent<MessageRecorder>();

    ids.Init(scene.runtime);
    EXPECT_EQ(ids.FindInID<widgets::Button>(3204), button);
    ids.SetButtonEvent(3204, &recorder->gameObject(), "A");
    window->SetActive(true);
    button->Click();
    EXPECT_EQ(recorder->calls, (Calls{"A"}));
}

TEST_F(Vesk_IDManagerTest, InitGUITwiceBindsOnceAndTwoWindowsBothRun) {
    Element(root, "Close", 2204)->AddComponent<widgets::Button>();
    // Filling the registry first matters, since each window looks up button 2204 while it handles
    // InitGUI.
    ids.Init(scene.runtime);
    engine::SceneObject* friendsObject = scene.runtime.CreateObject("FriendListWindow");
    auto* friends = friendsObject->AddComponent<BindingWindow>();
    // The recorder sits on the same object as the window, so the "A" sent to that object on a
    // click is noted here.
    auto* friendsCalls = friendsObject->AddComponent<MessageRecorder>();
    engine::SceneObject* upgradeObject = scene.runtime.CreateObject("UpgradeWindow");
    auto* upgrade = upgradeObject->AddComponent<BindingWindow>();
    auto* upgradeCalls = upgradeObject->AddComponent<MessageRecorder>();
    friends->ids = &ids;
    upgrade->ids = &ids;

    scene.runtime.sceneRoot().BroadcastMessage("InitGUI");
    // The second broadcast must be ignored by the windows. If it bound again, one click would
    // record "A" twice.
    scene.runtime.sceneRoot().BroadcastMessage("InitGUI");
    EXPECT_EQ(friends->inits, 1);
    EXPECT_TRUE(friends->m_InitGUI);

    // Bindings add up instead of replacing one another, so a single click reaches both windows.
    ids.FindInID<widgets::Button>(2204)->Click();
    EXPECT_EQ(friendsCalls->calls, (Calls{"A"}));
    EXPECT_EQ(upgradeCalls->calls, (Calls{"A"}));
}

TEST_F(Vesk_IDManagerTest, BindingOneButtonTwiceCallsBothMethodsOnceEach) {
    auto* button = Element(root, "Yes", 1301)->AddComponent<widgets::Button>();
    auto* recorder = scene.runtime.CreateObject("MessageBox")->AddComponent<MessageRecorder>();
    ids.Init(scene.runtime);
    ids.SetButtonEvent(1301, &recorder->gameObject(), "A");
    ids.SetButtonEvent(1301, &recorder->gameObject(), "B");
    button->Click();
    // The calls arrive in the order in which they were bound.
    EXPECT_EQ(recorder->calls, (Calls{"A", "B"}));
}

TEST_F(Vesk_IDManagerTest, AMissingTypeGivesNullWhileAnotherTypeOfTheSameIdIsFound) {
    engine::SceneObject* list = Element(root, "List", 8801);
    auto* view = list->AddComponent<widgets::ScrollView>();
    auto* clip = list->AddComponent<widgets::Panel>();
    ids.Init(scene.runtime);
    // The id is registered but its object has no Label, so the result is null and not a component
    // of another type.
    EXPECT_EQ(ids.FindInID<widgets::Label>(8801), nullptr);
    EXPECT_EQ(ids.FindInID<widgets::ScrollView>(8801), view);
    EXPECT_EQ(ids.FindInID<widgets::Panel>(8801), clip);
    EXPECT_EQ(ids.FindInID<widgets::Panel>(8802), nullptr);
    EXPECT_EQ(ids.FindObjectInID(8801), list);
    EXPECT_EQ(ids.FindObjectInID(8802), nullptr);
}

TEST_F(Vesk_IDManagerTest, SetButtonEventWithoutAButtonBindsNothing) {
    engine::SceneObject* title = Element(root, "Title", 1304);
    title->AddComponent<widgets::Label>();
    ids.Init(scene.runtime);
    // Two ways to fail quietly: id 1304 exists but has no button, and id 9999 is not registered at
    // all.
    ids.SetButtonEvent(1304, title, "A");
    ids.SetButtonEvent(9999, title, "A");
    EXPECT_EQ(title->components().size(), 2u);  // the id and the label
}

TEST_F(Vesk_IDManagerTest, AnUnknownMethodNameDoesNothing) {
    auto* button = Element(root, "Btn", 14204)->AddComponent<widgets::Button>();
    auto* recorder = scene.runtime.CreateObject("Window")->AddComponent<MessageRecorder>();
    ids.Init(scene.runtime);
    // Binding does not check the name; a name the receiver does not answer to shows up as a click
    // without effect.
    ids.SetButtonEvent(14204, &recorder->gameObject(), "ClickListReflash");
    button->Click();
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(Vesk_IDManagerTest, InitWithoutTheRootWaitsForALaterCall) {
    root->SetActive(false);  // only an active root counts
    Element(root, "Panel", 8900)->AddComponent<widgets::Panel>();
    // Finding no active root leaves m_Init false, which is what allows the later call to do the
    // work.
    ids.Init(scene.runtime);
    EXPECT_FALSE(ids.m_Init);
    EXPECT_EQ(ids.FindInID<widgets::Panel>(8900), nullptr);
    root->SetActive(true);
    ids.Init(scene.runtime);
    EXPECT_TRUE(ids.m_Init);
    EXPECT_NE(ids.FindInID<widgets::Panel>(8900), nullptr);
}

TEST_F(Vesk_IDManagerTest, TheRegistryIsFilledOnlyOnce) {
    engine::SceneObject* first = Element(root, "Label", 7301);
    ids.Init(scene.runtime);
    engine::SceneObject* late = Element(root, "Late", 7302);
    late->AddComponent<widgets::Label>();
    // Since m_Init is already set, this call does not walk the tree again. An element added after
    // the first Init is therefore neither renamed nor found.
    ids.Init(scene.runtime);
    EXPECT_EQ(first->name(), "Label  7301");
    EXPECT_EQ(late->name(), "Late");
    EXPECT_EQ(ids.FindInID<widgets::Label>(7302), nullptr);
}

TEST_F(Vesk_IDManagerTest, ADestroyedElementLeavesTheRegistry) {
    engine::SceneObject* row = Element(root, "Row", 7399);
    row->AddComponent<widgets::Label>();
    ids.Init(scene.runtime);
    // Makes sure the label was registered at first, otherwise the null check after the destruction
    // would prove nothing.
    ASSERT_NE(ids.FindInID<widgets::Label>(7399), nullptr);
    row->Destroy();
    // The registry is checked after a frame has run, so that the destruction has been carried out
    // by then.
    scene.Frame(0.1);
    EXPECT_EQ(ids.FindInID<widgets::Label>(7399), nullptr);
    EXPECT_TRUE(ids.IDList().empty());
}

TEST_F(Vesk_IDManagerTest, ClearSubObjDestroysEveryChildAndToleratesNull) {
    engine::SceneObject* holder = root->CreateChild("ModelRoot");
    holder->CreateChild("Model1")->CreateChild("Mesh");
    holder->CreateChild("Model2");
    Vesk_IDManager::ClearSubObj(nullptr);
    // This is the Mesh object, a leaf, so the call has nothing to destroy.
    Vesk_IDManager::ClearSubObj(holder->children().front()->children().front());  // no children
    Vesk_IDManager::ClearSubObj(holder);
    scene.Frame(0.1);
    EXPECT_TRUE(holder->children().empty());
    // The children go, along with whatever hangs below them, but the holder itself must survive to
    // be filled again.
    EXPECT_FALSE(holder->isDestroyed());
}

}  // namespace
}  // namespace game
