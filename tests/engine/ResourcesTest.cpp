/*
 * Checks loading text files from an asset folder and building objects from prefabs or by cloning.
 * The fixture writes a small folder of its own, points the runtime's resources at it and registers
 * the prefab "Row"; the text tests read that folder, while the prefab tests build or clone objects
 * and compare the resulting trees.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "EngineTestFixture.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

class Slot : public Component {
public:
    int value = 0;
    SceneObject* label = nullptr;  // a pointer into its own subtree
};

// Runs as the builder of "Row" on an object that already exists, so it adds only the component and
// the child.
void BuildRow(SceneObject& row) {
    auto* slot = row.AddComponent<Slot>();
    slot->label = row.CreateChild("label");
    slot->value = 1;
}

std::filesystem::path MakeAssetDir() {
    // The process id and the test name keep tests running side by side out of each other's
    // folders. Names of parameterized tests contain slashes, which would otherwise make nested
    // folders.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& ch : name)
        if (ch == '/') ch = '_';
    auto dir = std::filesystem::temp_directory_path() / ("engine-assets-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(dir / "GameTable");
    std::ofstream(dir / "GameTable" / "CHT.txt") << "header|a;row|b";
    std::ofstream(dir / "Plain") << "as given";
    // The same name with and without the suffix holds different text, so a load shows which one
    // wins: the exact name.
    std::ofstream(dir / "Both") << "exact";
    std::ofstream(dir / "Both.txt") << "with suffix";
    return dir;
}

class ResourcesTest : public enginetest::EngineTestFixture {
protected:
    ResourcesTest() : assetDir(MakeAssetDir()) {
        runtime.resources().SetAssetDir(assetDir.string());
        runtime.resources().RegisterPrefab("Row", BuildRow);
    }
    // This runs before the base destructor tears down the runtime, so nothing in the teardown may
    // need the files.
    ~ResourcesTest() override { std::filesystem::remove_all(assetDir); }
    std::filesystem::path assetDir;
};

struct TextCase {
    const char* path;
    std::optional<std::string> expected;
};

class ResourcesTextTest : public ResourcesTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ResourcesTextTest, TextAssetsByPath) {
    EXPECT_EQ(runtime.resources().LoadText(GetParam().path), GetParam().expected);
}

// A path without a suffix finds the .txt file too. An empty path, an absolute one and those that
// step up out of the folder are expected to give nothing, as a missing file does.
INSTANTIATE_TEST_SUITE_P(Cases, ResourcesTextTest,
                         ::testing::Values(TextCase{"GameTable/CHT", "header|a;row|b"}, TextCase{"GameTable/CHT.txt", "header|a;row|b"},
                                           TextCase{"Plain", "as given"}, TextCase{"Both", "exact"},
                                           TextCase{"GameTable/Missing", std::nullopt}, TextCase{"", std::nullopt},
                                           TextCase{"../etc/passwd", std::nullopt},
                                           TextCase{"GameTable/../../outside", std::nullopt},
                                           TextCase{"/etc/hostname", std::nullopt}));

TEST_F(ResourcesTest, BuiltInAssetFolderHoldsTheClipTimings) {
    // The fixture's runtime was pointed at the temporary folder, so a new one is needed to read
    // from the default.
    ManualClock c;
    Runtime fresh(c);
    EXPECT_TRUE(fresh.resources().LoadText("ClipTimings").has_value());
}

TEST_F(ResourcesTest, MissingPrefabGivesNull) {
    EXPECT_FALSE(runtime.resources().Exists("Nope"));
    EXPECT_EQ(runtime.resources().Instantiate("Nope"), nullptr);
    EXPECT_TRUE(runtime.sceneRoot().children().empty());
}

TEST_F(ResourcesTest, InstantiateBuildsUnderTheParentWithAPlainPose) {
    auto* parent = runtime.CreateObject("grid");
    parent->transform().localScale = {3, 3, 3};
    SceneObject* row = runtime.resources().Instantiate("Row", parent);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->parent(), parent);
    EXPECT_EQ(row->prefabName(), "Row");
    EXPECT_EQ(row->transform().localPosition, Vector3::Zero());
    // The local scale is 1 under a parent scaled by 3: the pose is relative to the parent, whose
    // scale isn't cancelled out.
    EXPECT_EQ(row->transform().localScale, Vector3::One());
    EXPECT_NE(row->GetComponent<Slot>(), nullptr);
}

TEST_F(ResourcesTest, CloneOfAPrefabObjectIsIndependentOfItsTemplate) {
    auto* grid = runtime.CreateObject("grid");
    SceneObject* templ = runtime.resources().Instantiate("Row", grid);
    templ->SetName("Row99");
    templ->transform().localPosition = {0, -40, 0};
    templ->SetActive(false);
    SceneObject* clone = runtime.resources().Instantiate(*templ, grid);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, templ);
    EXPECT_EQ(clone->name(), "Row99");
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_EQ(clone->transform().localPosition, (Vector3{0, -40, 0}));
    auto* a = templ->GetComponent<Slot>();
    auto* b = clone->GetComponent<Slot>();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->label->parent(), clone);  // its own child, not the template's
    b->value = 5;
    EXPECT_EQ(a->value, 1);
    templ->Destroy();
    EXPECT_EQ(b->label->parent(), clone);
    // Only the clone is left: the destroyed template leaves its parent's list at once, with no
    // frame run.
    EXPECT_EQ(grid->children().size(), 1u);
}

TEST_F(ResourcesTest, PlainTreesCloneAndTreesWithLooseComponentsDoNot) {
    auto* plain = runtime.CreateObject("plain");
    plain->CreateChild("a")->CreateChild("b");
    runtime.resources().Instantiate("Row", plain->Find("a"));
    SceneObject* copy = runtime.resources().Instantiate(*plain);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->Find("a/b"), nullptr);
    ASSERT_NE(copy->Find("a/Row"), nullptr);
    EXPECT_NE(copy->Find("a/Row")->GetComponent<Slot>(), plain->Find("a/Row")->GetComponent<Slot>());

    // This Slot was added by hand and not by a prefab's builder, so cloning is refused with null
    // and a logged error.
    auto* loose = runtime.CreateObject("loose");
    loose->AddComponent<Slot>();
    EXPECT_EQ(runtime.resources().Instantiate(*loose), nullptr);
    EXPECT_TRUE(LoggedError());
}

}  // namespace
