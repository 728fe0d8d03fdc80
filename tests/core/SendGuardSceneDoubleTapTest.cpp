// Every control found in the windows the lobby opens, tapped twice in one
// frame: no request goes out twice.  The controls are found from the scene,
// so a control added to one of these windows without its send guard fails
// here.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "engine/Runtime.h"
#include "harness/ClientHarness.h"
#include "ui/Vesk_ID.h"
#include "ui/WindowBase.h"
#include "widgets/Button.h"

namespace game {
namespace {

// A screen: the taps from the lobby that show it.
struct Screen {
    const char* name;
    std::vector<int> taps;
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) { return out << screen.name; }

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"lobby", {}},
        {"summon", {6101}},
        {"hero list", {6102}},
        {"inn", {6103}},
        {"making room", {6104}},
        {"options", {6105}},
        {"friends", {6106}},
        {"quests", {6107}},
        {"shop", {6108}},
        {"world map", {6109}},
        {"ranking", {6110}},
        {"equipment", {6112}},
        {"mail box", {6114}},
        {"materials", {6115}},
        {"logbridge", {6117}},
        {"password chest", {6118}},
        {"clan", {6119}},
        {"event code", {6159}},
        {"chat", {6181}},
        {"farm", {6182}},
        {"special summon", {6188}},
        {"endless dungeon", {6189}},
        {"day dungeon", {6190}},
        {"rune making", {6191}},
        {"union", {6192}},
        {"random raid", {6195}},
        {"equipment list", {6102, 9110}},
        {"hero selling", {6103, 9826}},
        {"friend search", {6106, 2202}},
        {"friend requests", {6106, 2203}},
        {"equipment slot", {6112, 6711}},
        {"clan list", {6119, 5412}},
        {"clan creation", {6119, 5541}},
        {"seed list", {6182, 2504}},
        {"union list", {6192, 15412}},
        {"raid map", {6109, 9204}},
        {"arena", {6109, 9205}},
        {"clan azit map", {6109, 9206}},
        {"union azit map", {6109, 9207}},
        {"union raid map", {6109, 9208}},
    };
    return screens;
}

// Requests two taps may send twice: the chat boards' polls, which a board
// repeats on its timer and which ask only for lines newer than the last.
const std::set<std::string>& RepeatedByDesign() {
    static const std::set<std::string> commands = {"getnormalchat", "getclanchat", "getunionchat"};
    return commands;
}

// Requests whose second tap carries a newer state (the inn's party and deck
// save, the master hero, a lock): the second goes after the first answer
// with that newer state, so the two requests differ; an equal repeat is none.
const std::set<std::string>& NewerStateByDesign() {
    static const std::set<std::string> commands = {"changeselectedchar", "setmasterchar", "setcharlock"};
    return commands;
}

// What a request carries, but for the login keys every request repeats.
std::string Carried(const devserver::ServerRequest& request) {
    std::string carried;
    for (const std::string& key : request.keys())
        if (key != "LoginKey" && key != "UserIDLoginKey") carried += key + "=" + request.Value(key) + ";";
    return carried;
}

class SceneClient {
public:
    explicit SceneClient(const Screen& screen) {
        h.Step();
        Main::m_LobbyWindowManager->OpenWindow();
        h.Step();
        for (int tap : screen.taps) {
            h.Tap(tap);
            h.Step(3);
        }
        h.StepUntilIdle();
        h.server().ClearRequests();
    }

    // The ids of the tappable controls of the windows shown now (beside the
    // lobby's own, which the lobby screen covers).
    std::vector<int> Controls(bool withTheLobby) {
        std::set<int> ids;
        for (WindowBase* window : h.runtime().sceneRoot().GetComponentsInChildren<WindowBase>(true)) {
            const std::string& name = window->gameObject().name();
            if (!window->m_isVisible || name == "LobbyBGWindow" || (!withTheLobby && name == "LobbyWindowManager")) continue;
            for (widgets::Button* button : window->gameObject().GetComponentsInChildren<widgets::Button>(false))
                if (const Vesk_ID* id = button->gameObject().GetComponent<Vesk_ID>()) ids.insert(id->m_ID);
        }
        return {ids.begin(), ids.end()};
    }

    std::map<std::string, int> SentPerCommand() {
        std::map<std::string, int> sent;
        for (const devserver::ServerRequest& request : h.Requests()) ++sent[request.command()];
        return sent;
    }

    harness::ClientHarness h;
};

class SendGuard_SceneDoubleTapTest : public ::testing::TestWithParam<Screen> {};

TEST_P(SendGuard_SceneDoubleTapTest, TwoTapsInOneFrameSendNoRequestTwice) {
    std::vector<int> controls = SceneClient(GetParam()).Controls(GetParam().taps.empty());
    ASSERT_FALSE(controls.empty());
    for (int control : controls) {
        SCOPED_TRACE("control " + std::to_string(control));
        SceneClient c(GetParam());
        if (!c.h.Tap(control)) continue;  // the first tap left it untappable
        c.h.Tap(control);
        ASSERT_TRUE(c.h.StepUntilIdle());
        for (const auto& [command, count] : c.SentPerCommand()) {
            if (RepeatedByDesign().count(command) == 1) continue;
            if (NewerStateByDesign().count(command) == 1) {
                std::vector<std::string> carried;
                for (const devserver::ServerRequest& request : c.h.Requests())
                    if (request.command() == command) carried.push_back(Carried(request));
                EXPECT_LE(count, 2) << command << " sent " << count << " times";
                if (carried.size() == 2) {
                    EXPECT_NE(carried[0], carried[1]) << command << " repeated the same state";
                }
                continue;
            }
            EXPECT_LE(count, 1) << command << " sent " << count << " times";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SendGuard_SceneDoubleTapTest, ::testing::ValuesIn(Screens()),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace game
