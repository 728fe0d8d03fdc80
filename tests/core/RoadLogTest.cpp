#include "core/RoadLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowBase.h"
#include "widgets/Label.h"
#include "widgets/FrameDriver.h"

namespace game {
namespace {

class RoadLogTest : public ::testing::Test {
protected:
    RoadLogTest() { Main::ResetRegistry(); }
    ~RoadLogTest() override { Main::ResetRegistry(); }

    WindowBase* Window(const std::string& name) { return scene.runtime.CreateObject(name)->AddComponent<WindowBase>(); }

    widgets_test::FrameDriver scene;
    std::vector<std::string> printed;
    RoadLog road{[this](const std::string& line) { printed.push_back(line); }};
};

// The windows open when the road starts are found once; later changes are
// told; a window opened and closed between two looks is not reported.
TEST_F(RoadLogTest, ReportsWindowsOpenedAndClosedBetweenLooks) {
    WindowBase* login = Window("LoginWindow");
    login->OpenWindow();
    road.Observe(scene.runtime);
    WindowBase* shop = Window("ShopWindow");
    WindowBase* mail = Window("MailBoxWindow");
    shop->OpenWindow();
    login->CloseWindow();
    mail->OpenWindow();
    mail->CloseWindow();
    road.Observe(scene.runtime);
    road.Observe(scene.runtime);
    shop->gameObject().Destroy();
    road.Observe(scene.runtime);
    EXPECT_EQ(printed, (std::vector<std::string>{"window LoginWindow opened", "window LoginWindow closed",
                                                 "window ShopWindow opened", "window ShopWindow closed"}));
}

// The road prints every line and keeps the latest ones only.
TEST_F(RoadLogTest, KeepsTheLatestLinesOnly) {
    const std::size_t said = RoadLog::kKeptLines + 7;
    for (std::size_t i = 0; i < said; ++i) road.Say("line " + std::to_string(i));
    const std::vector<std::string> kept = road.lines();
    ASSERT_EQ(kept.size(), RoadLog::kKeptLines);
    EXPECT_EQ(kept.front(), "line 7");
    EXPECT_EQ(kept.back(), "line " + std::to_string(said - 1));
    EXPECT_EQ(printed.size(), said);
}

// A shown box is told once, by its plain text, and again only when that text
// changes; a change of its colour tags alone is not news.  Shown anew after
// closing, it is told again.
TEST_F(RoadLogTest, TellsAMessageBoxOncePerPlainText) {
    engine::SceneObject* object = scene.runtime.CreateObject("MessageBox");
    auto* box = object->AddComponent<MessageBoxManager>();
    box->m_Exp = object->CreateChild("Exp")->AddComponent<widgets::Label>();
    Main::m_MessageBoxManager = box;
    const auto show = [&](const std::string& text) {
        box->m_Exp->SetText(text);
        box->isShow = true;
        road.Observe(scene.runtime);
    };
    show("[ff0000]Not enough gold[-]");
    road.Observe(scene.runtime);
    show("[00ff00]Not enough gold[-]");
    show("Gold\nneeded");
    box->isShow = false;
    road.Observe(scene.runtime);
    show("Gold\nneeded");
    EXPECT_EQ(printed, (std::vector<std::string>{"message box: Not enough gold", "message box: Gold / needed",
                                                 "message box: Gold / needed"}));
}

}  // namespace
}  // namespace game
