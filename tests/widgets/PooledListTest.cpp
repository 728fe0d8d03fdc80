/*
 * Checks a pool that clones a template row under a grid and reuses the clones. The fixture
 * registers a prefab, creates an inactive template outside the grid and builds the pool from both.
 * Tests take rows, free them together and take again, comparing pointers to tell a reused row from
 * a new one. Freeing hides rows and keeps them in the pool.
 */
#include "widgets/PooledList.h"

#include <gtest/gtest.h>

#include "FrameDriver.h"
#include "engine/Resources.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"

namespace widgets {
namespace {

class PooledListTest : public ::testing::Test {
protected:
    PooledListTest() {
        scene.runtime.resources().RegisterPrefab("MailRow", [](engine::SceneObject& row) {
            // The row carries a panel of its own, so the tests can see that clones lose it while
            // the template keeps it.
            row.AddComponent<Panel>();
            row.CreateChild("Title")->AddComponent<Label>();
            row.AddComponent<Label>();
        });
        gridObject = scene.runtime.CreateObject("Grid");
        gridObject->AddComponent<Grid>();
        rowTemplate = scene.runtime.resources().Instantiate("MailRow", scene.runtime.CreateObject("Window"));
        // The template is hidden, so Take must switch each clone on itself.
        rowTemplate->SetActive(false);
        pool = PooledList(rowTemplate, gridObject);
    }

    widgets_test::FrameDriver scene;
    engine::SceneObject* gridObject = nullptr;
    engine::SceneObject* rowTemplate = nullptr;
    PooledList pool;
};

TEST_F(PooledListTest, TakeClonesTheTemplateUnderTheGridWithoutItsPanel) {
    engine::SceneObject* row = pool.Take();
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row, rowTemplate);
    EXPECT_EQ(row->parent(), gridObject);
    EXPECT_TRUE(row->activeSelf());
    scene.Frame(0.1);  // the removed component goes at the end of the frame
    EXPECT_EQ(row->GetComponent<Panel>(), nullptr);
    EXPECT_NE(row->GetComponent<Label>(), nullptr);
    EXPECT_NE(row->Find("Title"), nullptr);
    EXPECT_NE(rowTemplate->GetComponent<Panel>(), nullptr);
    EXPECT_FALSE(rowTemplate->activeSelf());
}

TEST_F(PooledListTest, RowsAreReusedInPoolOrderAfterFreeAll) {
    engine::SceneObject* first = pool.Take();
    engine::SceneObject* second = pool.Take();
    EXPECT_EQ(pool.size(), 2u);

    pool.FreeAll();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(pool.inUseCount(), 0u);

    // The same pointers return in the order of creation, and the pool does not grow until a third
    // row is needed: two are reused, then the size becomes 3.
    EXPECT_EQ(pool.Take(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool.inUseCount(), 1u);

    EXPECT_EQ(pool.Take(), second);
    EXPECT_NE(pool.Take(), nullptr);
    EXPECT_EQ(pool.size(), 3u);
}

TEST_F(PooledListTest, TakeRowGivesTheRowsComponent) {
    Label* label = pool.TakeRow<Label>();
    ASSERT_NE(label, nullptr);
    // The row has two labels, its own and the one on Title. The parent being the grid proves this
    // is the row's own; Title's parent would be the row.
    EXPECT_EQ(label->gameObject().parent(), gridObject);
}

TEST_F(PooledListTest, RowsDestroyedElsewhereLeaveThePool) {
    pool.Take();
    pool.Take();
    // Destroys the rows without telling the pool. After the frame its entries refer to dead
    // objects, which FreeAll must drop, or Take could hand one out.
    gridObject->DestroyChildren();
    scene.Frame(0.1);
    pool.FreeAll();
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_NE(pool.Take(), nullptr);
    EXPECT_EQ(pool.size(), 1u);
}

TEST_F(PooledListTest, WithoutATemplateNothingIsTaken) {
    // A default-built pool has no template, so Take returns null and adds no entry. Callers must
    // be ready for that.
    PooledList empty;
    EXPECT_EQ(empty.Take(), nullptr);
    EXPECT_EQ(empty.size(), 0u);
}

}  // namespace
}  // namespace widgets
