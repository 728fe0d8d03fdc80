/*
 * Checks a grid that shows a long item list through a few reused line views. The fixture wires a
 * scroll view, a scroll bar and a grid with three views of height 30, then hands over a hidden
 * line template. Appending items or moving the bar makes the grid choose a first item and pass its
 * data to the views. Tests read back the text the active views last received.
 */
#include "widgets/RecyclingGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "engine/Resources.h"
#include "widgets/Label.h"
#include "widgets/RecyclingScrollView.h"

namespace widgets {
namespace {

class ChatCell : public CellData {
public:
    ChatCell(int index, std::string message) : m_Index(index), m_Message(std::move(message)) {}
    int Index() const override { return m_Index; }
    void SetIndex(int index) override { m_Index = index; }
    int m_Index;
    std::string m_Message;
};

class ChatLine : public LineView {
public:
    void UpdateData(CellData* data) override {
        // Data of another type, or null, fails the cast and leaves the old text in place.
        if (auto* cell = dynamic_cast<ChatCell*>(data)) shown = cell->m_Message;
    }
    std::string shown;
};

class RecyclingGridTest : public ::testing::Test {
protected:
    RecyclingGridTest() {
        scene.runtime.resources().RegisterPrefab("ChatLine", [](engine::SceneObject& o) { o.AddComponent<ChatLine>(); });
        engine::SceneObject* viewObject = scene.runtime.CreateObject("ChatScroll");
        view = viewObject->AddComponent<RecyclingScrollView>();
        bar = viewObject->CreateChild("Bar")->AddComponent<ScrollBar>();
        view->SetVerticalScrollBar(bar);
        grid = viewObject->CreateChild("Lines")->AddComponent<RecyclingGrid>();
        grid->viewCount = 3;
        grid->cellHeight = 30;
        engine::SceneObject* lineTemplate = scene.runtime.resources().Instantiate("ChatLine", viewObject);
        // The template sits beside the grid's object and must stay hidden, since it is a source
        // for copies and not a line.
        lineTemplate->SetActive(false);
        grid->SetLineTemplate(lineTemplate);
        grid->SetScrollView(view);
        view->ResetPosition();
    }

    // The index is the count before adding, so items are numbered 0, 1, 2 in the order they are
    // appended.
    void Append(const std::string& text) { grid->AddItem(std::make_shared<ChatCell>(grid->Count(), text)); }
    // Skips inactive views, because a hidden view may still hold text from an earlier item. The
    // cast relies on the views being made from the ChatLine prefab.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (LineView* v : grid->views())
            if (v->gameObject().activeSelf()) out.push_back(static_cast<ChatLine*>(v)->shown);
        return out;
    }

    widgets_test::FrameDriver scene;
    RecyclingScrollView* view = nullptr;
    ScrollBar* bar = nullptr;
    RecyclingGrid* grid = nullptr;
};

TEST_F(RecyclingGridTest, AFewViewsShowTheItemsFromTheTop) {
    for (const char* t : {"l0", "l1", "l2", "l3", "l4"}) Append(t);
    EXPECT_EQ(grid->Count(), 5);
    // Five items still use three views, so the number of scene objects follows viewCount and not
    // the list's length.
    EXPECT_EQ(grid->views().size(), 3u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"l0", "l1", "l2"}));
    EXPECT_EQ(grid->firstShown(), 0);
}

TEST_F(RecyclingGridTest, BarValueOneShowsTheLastLines) {
    for (const char* t : {"l0", "l1", "l2", "l3", "l4"}) Append(t);
    bar->SetValue(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"l2", "l3", "l4"}));
    // At the end the first shown item is 5 - 3 = 2, so its view is placed at -2 * 30 = -60.
    EXPECT_EQ(grid->views()[0]->gameObject().transform().localPosition.y, -60.f);
}

TEST_F(RecyclingGridTest, FewerItemsThanViewsHideTheRest) {
    Append("only");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"only"}));
    // Clearing must also hide the view that was showing "only"; emptying the list alone would
    // leave its text on screen.
    grid->ClearItems();
    EXPECT_EQ(grid->Count(), 0);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RecyclingGridTest, ItemIndexesAreTheCallersToKeep) {
    Append("a");
    Append("b");
    // The grid keeps the index the cell was built with, here 1 from Append.
    EXPECT_EQ(grid->items()[1]->Index(), 1);
}

}  // namespace
}  // namespace widgets
