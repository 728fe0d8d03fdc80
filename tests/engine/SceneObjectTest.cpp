/*
 * Tests a scene object's message calls, its lookup by path and type, its place in the tree and the
 * activation of what lies below it. Messages are sent by method name and reach the components
 * whose GC_MESSAGES table holds that name with a matching argument. The Window components store
 * what reached them, and the tests compare that with the value SendMessage returned. Tests of
 * order use the fixture's journal, which a component must be given before its handler runs.
 */
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"

using namespace engine;
using enginetest::Journal;

namespace {

class Window : public Component {
public:
    // Has to be set before InitGUI arrives, since the handler writes through it without a check.
    Journal* journal = nullptr;
    int initCount = 0;
    std::string lastText;
    float lastFloat = 0;
    int lastInt = 0;
    bool lastBool = false;

    void InitGUI() {
        ++initCount;
        journal->push_back("InitGUI " + gameObject().name());
    }
    void SetText(const std::string& text) { lastText = text; }
    void SetFloat(float v) { lastFloat = v; }
    void SetInt(int v) { lastInt = v; }
    void SetBool(bool v) { lastBool = v; }

    // A method is reachable by name only if it is listed here. The first argument names the base,
    // whose table is asked as well.
    GC_MESSAGES(Component, Method("InitGUI", &Window::InitGUI), Method("SetText", &Window::SetText),
                Method("SetFloat", &Window::SetFloat), Method("SetInt", &Window::SetInt),
                Method("SetBool", &Window::SetBool))
};

// Answers a message of its base too.
class DerivedWindow : public Window {
public:
    int derivedCalls = 0;
    void Extra() { ++derivedCalls; }
    GC_MESSAGES(Window, Method("Extra", &DerivedWindow::Extra))
};

// A handler that changes the tree during the broadcast.
class TreeChanger : public Component {
public:
    void InitGUI() {
        // The null journal is deliberate: if the running broadcast also visited the object made
        // here, its InitGUI would write through a null pointer.
        gameObject().CreateChild("made during broadcast")->AddComponent<Window>()->journal = nullptr;
        // A null parent means the scene root, so the object leaves the branch that is being
        // broadcast to.
        gameObject().SetParent(nullptr);
    }
    GC_MESSAGES(Component, Method("InitGUI", &TreeChanger::InitGUI))
};

class SceneObjectTest : public enginetest::EngineTestFixture {
protected:
    Window* AddWindow(SceneObject* o) {
        auto* w = o->AddComponent<Window>();
        w->journal = &journal;
        return w;
    }
};

TEST_F(SceneObjectTest, MethodNoComponentAnswersDoesNothingAndReportsNothing) {
    auto* o = runtime.CreateObject("a");
    auto* w = AddWindow(o);
    EXPECT_FALSE(o->SendMessage("NoSuchMethod"));
    EXPECT_FALSE(o->SendMessage("NoSuchMethod", std::string("arg")));
    o->BroadcastMessage("NoSuchMethod");
    EXPECT_EQ(w->initCount, 0);
    // A name nobody answers is an ordinary result, told by the return value of SendMessage and not
    // by the log.
    EXPECT_TRUE(logSink.lines.empty());
}

TEST_F(SceneObjectTest, InitGUIBroadcastReachesInactiveObjectsOncePerObject) {
    auto* root = runtime.CreateObject("root");
    AddWindow(root);
    auto* hidden = root->CreateChild("hidden");
    hidden->SetActive(false);
    // Active by its own flag but below an inactive object; a broadcast that skipped inactive
    // branches would miss both windows here.
    auto* underHidden = hidden->CreateChild("underHidden");
    auto* w1 = AddWindow(underHidden);
    auto* w2 = AddWindow(underHidden);  // two answering components on one object: each is called
    auto* plain = root->CreateChild("plain");  // no component answers
    (void)plain;
    auto* mover = root->CreateChild("mover");
    mover->AddComponent<TreeChanger>();
    root->BroadcastMessage("InitGUI");
    // One line for the root and two for the object with two windows. The mover answers too but
    // writes nothing, and the child it made adds no line.
    EXPECT_EQ(journal, (Journal{"InitGUI root", "InitGUI underHidden", "InitGUI underHidden"}));
    EXPECT_EQ(w1->initCount, 1);
    EXPECT_EQ(w2->initCount, 1);
    EXPECT_EQ(mover->parent(), &runtime.sceneRoot());
}

// One call: the method name, the argument to send and whether SendMessage should report that a
// component answered.
struct ArgCase {
    const char* method;
    MessageArg arg;
    bool answered;
};

class SceneObjectArgTest : public SceneObjectTest, public ::testing::WithParamInterface<ArgCase> {};

TEST_P(SceneObjectArgTest, ArgumentsReachMethodsOfTheirType) {
    auto* o = runtime.CreateObject("a");
    auto* w = AddWindow(o);
    const ArgCase& c = GetParam();
    EXPECT_EQ(o->SendMessage(c.method, c.arg), c.answered);
    // Nothing is stored when no method was called, and InitGUI takes no argument, so the string
    // sent with it leaves no value to compare.
    if (!c.answered || std::string(c.method) == "InitGUI") return;
    // The type held by the argument picks the field to check, as each setter stores into its own.
    if (auto* s = std::get_if<std::string>(&c.arg)) {
        EXPECT_EQ(w->lastText, *s);
    } else if (auto* f = std::get_if<float>(&c.arg)) {
        EXPECT_EQ(w->lastFloat, *f);
    } else if (auto* i = std::get_if<int>(&c.arg)) {
        EXPECT_EQ(w->lastInt, *i);
    } else if (auto* b = std::get_if<bool>(&c.arg)) {
        EXPECT_EQ(w->lastBool, *b);
    }
}

// The argument's type must fit exactly: the int 3 is not turned into a string for SetText, and an
// empty argument does not become 0 for SetInt.
INSTANTIATE_TEST_SUITE_P(Cases, SceneObjectArgTest,
                         ::testing::Values(ArgCase{"SetText", std::string("hello"), true},
                                           ArgCase{"SetFloat", 2.5f, true}, ArgCase{"SetInt", 7, true},
                                           ArgCase{"SetBool", true, true},
                                           ArgCase{"SetText", 3, false},              // wrong type: not called
                                           ArgCase{"SetInt", MessageArg{}, false},    // missing argument
                                           ArgCase{"InitGUI", std::string("extra"), true}));  // extra argument ignored

TEST_F(SceneObjectTest, DerivedTableAnswersItsBaseMethodsToo) {
    auto* o = runtime.CreateObject("a");
    auto* d = o->AddComponent<DerivedWindow>();
    d->journal = &journal;
    // Extra is in the table of the derived class and InitGUI in that of its base; one component
    // has to answer both.
    EXPECT_TRUE(o->SendMessage("Extra"));
    EXPECT_TRUE(o->SendMessage("InitGUI"));
    EXPECT_EQ(d->derivedCalls, 1);
    EXPECT_EQ(d->initCount, 1);
}

TEST_F(SceneObjectTest, FindByPathAndActiveByName) {
    auto* a = runtime.CreateObject("a");
    auto* b = a->CreateChild("b");
    auto* c = b->CreateChild("c");
    EXPECT_EQ(a->Find("b/c"), c);
    EXPECT_EQ(a->Find("b"), b);
    // The path starts at the children of a, and a single name is not searched for deeper down: c
    // is found only as b/c.
    EXPECT_EQ(a->Find("c"), nullptr);
    EXPECT_EQ(a->Find("b/x"), nullptr);
    EXPECT_EQ(runtime.FindActive("c"), c);
    b->SetActive(false);
    // The search goes by the state of the whole chain: c is still active by its own flag, but its
    // parent is not.
    EXPECT_EQ(runtime.FindActive("c"), nullptr);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
}

TEST_F(SceneObjectTest, WorldPositionComposesParentsAndRoundTrips) {
    auto* parent = runtime.CreateObject("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localScale = {2, 2, 2};
    parent->transform().localEulerAngles = {0, 0, 90};
    auto* child = parent->CreateChild("child");
    child->transform().localPosition = {1, 0, 0};
    // Scale, then turn, then move: (1, 0, 0) doubles to (2, 0, 0), a quarter turn about z makes it
    // (0, 2, 0), and the parent's position gives (10, 2, 0).
    Vector3 w = child->worldPosition();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // Setting has to undo the same three steps in reverse, so reading the position back gives the
    // target within rounding.
    child->SetWorldPosition({4, 5, 6});
    Vector3 back = child->worldPosition();
    EXPECT_NEAR(back.x, 4, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
    EXPECT_NEAR(back.z, 6, 1e-4);
    EXPECT_EQ(child->lossyScale(), (Vector3{2, 2, 2}));
}

TEST_F(SceneObjectTest, ActivationDeliversEnableAndDisableBelow) {
    struct Life : Component {
        explicit Life(Journal* journal) : j(journal) {}
        Journal* j;
        void OnEnable() override { j->push_back("enable " + gameObject().name()); }
        void OnDisable() override { j->push_back("disable " + gameObject().name()); }
    };
    auto* a = runtime.CreateObject("a");
    auto* b = a->CreateChild("b");
    a->AddComponent<Life>(&journal);
    b->AddComponent<Life>(&journal);
    auto* hiddenChild = b->CreateChild("c");
    // Switched off by its own flag, so neither turning a off nor turning it on may reach the
    // component below.
    hiddenChild->SetActive(false);
    hiddenChild->AddComponent<Life>(&journal);
    journal.clear();
    a->SetActive(false);
    // The repeated call changes nothing and must deliver nothing, or the disable lines would
    // appear twice.
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(journal, (Journal{"disable a", "disable b", "enable a", "enable b"}));
}

TEST_F(SceneObjectTest, ReparentingIntoOwnSubtreeIsRefused) {
    auto* a = runtime.CreateObject("a");
    auto* b = a->CreateChild("b");
    // Would cut both objects off from the scene root as a closed ring, so the parent stays as it
    // was and an error is logged.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), &runtime.sceneRoot());
    EXPECT_TRUE(LoggedError());
}

TEST_F(SceneObjectTest, ComponentsInChildrenHonourIncludeInactive) {
    auto* a = runtime.CreateObject("a");
    auto* hidden = a->CreateChild("hidden");
    hidden->SetActive(false);
    AddWindow(hidden);
    // The only window is below an inactive child, so the search without the flag finds nothing.
    EXPECT_EQ(a->GetComponentInChildren<Window>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Window>(true), nullptr);
    EXPECT_EQ(a->GetComponentsInChildren<Window>(true).size(), 1u);
}

TEST_F(SceneObjectTest, DestroyChildrenInAFrameWaitsForTheFrameEnd) {
    struct Clearer : Component {
        // Called while the frame is still running, so the children are only marked here. The test
        // looks after the frame has ended, when they must be gone.
        void Update() override { gameObject().DestroyChildren(); }
    };
    auto* a = runtime.CreateObject("a");
    a->CreateChild("x");
    a->CreateChild("y");
    a->AddComponent<Clearer>();
    Frame();
    EXPECT_TRUE(a->children().empty());
}

}  // namespace
