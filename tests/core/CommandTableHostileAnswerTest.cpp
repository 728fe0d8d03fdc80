// Every answer command the client routes, fed answers a broken or hostile
// server could send while the player is in the lobby, with the window that
// handles the command open, and in the middle of a stage's battle: no
// records, empty records, records cut short at every length, fields that are
// not numbers, out of range or lists where a number belongs, one field at an
// extreme among fields that all read, many records, and codes other than
// success.  Any command's answer can come back for any request, so each
// handler must take its failure path: no crash, no undefined behaviour, no
// exception escaping into the dispatcher, no endless work, and the client
// keeps running frames and answering its own requests after it.
//
// Each command and place runs in its own signed-in client, so one fault names
// them and leaves the others to be tried.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/AES256.h"
#include "core/MainScene.h"
#include "platform/DeviceId.h"
#include "core/CommandTable.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/ScenarioPlayer.h"
#include "data/GameTableManager.h"
#include "engine/SceneObject.h"
#include "harness/ClientHarness.h"
#include "server/game/DefaultGame.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "ui/TalkWindowManager.h"

namespace game {
namespace {

// Field texts that stand where a handler reads a number, a count or a list.
const char* const kFieldTexts[] = {
    "1", "0", "-1", "x", "", "2147483647", "-2147483648", "99999999999999999999", "1e309", "nan", "1.5", "1,2,3",
    "-1,-1,-1,-1,-1", "3|1,2", "9999",
};

// Record lengths: every short length up to the widest other answers, and the
// sign-in record's.
const int kFieldCounts[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 20, 25, 30, 40, 108, 120};

std::string Record(const std::string& field, int fields) {
    std::string record = "0";
    for (int i = 1; i < fields; ++i) record += "`" + field;
    return record + "&";
}

std::vector<std::string> HostileBodies() {
    std::vector<std::string> bodies = {"", "&", "&&&", "`&", "``````&", "0`1`2`3", "\xff\xfe`\x01&"};
    for (const char* field : kFieldTexts)
        for (int fields : kFieldCounts) bodies.push_back(Record(field, fields));
    // The same record many times over, and records of different lengths in a row.
    std::string many;
    for (int i = 0; i < 2000; ++i) many += Record("1", 12);
    bodies.push_back(many);
    std::string ragged;
    for (int fields : kFieldCounts) ragged += Record("2", fields);
    bodies.push_back(ragged);
    return bodies;
}

// Records whose fields all read as the first row of any table ("1"), but for
// one field at an extreme: an index that passes its check leads the handler
// on to the count or value beside it.
const char* const kExtremeTexts[] = {"2147483647", "-2147483648", "99999999999999999999", "x", "-1", "1e309"};
constexpr int kOneFieldRecordWidth = 30;

std::vector<std::string> OneFieldBodies() {
    std::vector<std::string> bodies;
    for (int extreme = 1; extreme < kOneFieldRecordWidth; ++extreme) {
        for (const char* text : kExtremeTexts) {
            std::string record = "0";
            for (int field = 1; field < kOneFieldRecordWidth; ++field) record += field == extreme ? "`" + std::string(text) : "`1";
            bodies.push_back(record + "&");
        }
    }
    return bodies;
}

// Where the player is when the answers arrive.
enum class Place { Lobby, OwnWindow, Battle };

using Case = std::tuple<std::string_view, Place>;

class CommandTableHostileAnswerTest : public ::testing::TestWithParam<Case> {
protected:
    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        return options;
    }

    CommandTableHostileAnswerTest() { game.Install(client.server()); }

    void SignInToTheLobby() {
        devserver::DevPlayer known = game.player();
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        known.raidTickets = 100;
        game.SetPlayer(known);
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        ASSERT_TRUE(player->Play(ScenarioPlayer::kReturning, [](const std::string&) {}));
        ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 20000));
        ASSERT_TRUE(player->reachedGoal()) << player->outcome();
        client.main().gameObject().RemoveComponent(player);
    }

    // The window whose class handles the command opened as its opener does,
    // with whatever it asks the server on opening answered.
    void OpenTheWindowOf(std::string_view command) {
        engine::SceneObject* object = client.ObjectOf(CommandTable::Find(command)->className);
        ASSERT_NE(object, nullptr);
        object->SendMessage("OpenWindow");
        ASSERT_TRUE(client.StepUntilIdle(6000));
    }

    // The first stage entered from the stage list, its battle under way.
    void EnterTheFirstStagesBattle() {
        Main::m_StageListWindow->ClickEnterStage(Main::m_GameTableManager->Find_SST_Table(1));
        ASSERT_TRUE(client.StepUntil(
            [] {
                return Main::m_Stage->m_RoomState == GAMEROOMSTATE::PLAYING && !Main::m_TalkWindowManager->m_isVisible;
            },
            6000));
    }

    void Deliver(std::string_view command, std::string_view result, const std::string& body) {
        const std::string plain = std::string(command) + "?" + std::string(result) + "&" + body;
        client.serverLayer().DispatchAnswer(*AES256::AESEncrypt256(plain, harness::ClientHarness::kTestKeyText));
        // The frames after the answer run what it left behind: windows it
        // opened, tasks it started, lists it filled.
        client.Step(2);
    }

    devserver::DefaultGame game;
    harness::ClientHarness client{Options()};
};

TEST_P(CommandTableHostileAnswerTest, EveryBrokenAnswerTakesTheFailurePath) {
    const auto [command, place] = GetParam();
    ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
    if (place == Place::OwnWindow) {
        ASSERT_NO_FATAL_FAILURE(OpenTheWindowOf(command));
    } else if (place == Place::Battle) {
        ASSERT_NO_FATAL_FAILURE(EnterTheFirstStagesBattle());
    }
    client.log().Clear();

    for (const std::string& body : HostileBodies()) {
        Deliver(command, "1", body);
        // A stage, battle or window a broken answer set going ends or waits
        // here, never in a fault.
        for (const char* result : {"0", "2", "5", "-1", "x", ""}) Deliver(command, result, body.substr(0, 64));
    }
    for (const std::string& body : OneFieldBodies()) Deliver(command, "1", body);

    // No handler threw: the dispatcher's catch is the last guard, not a failure path.
    for (const engine::LogLine& line : client.log().lines)
        EXPECT_EQ(line.text.find(" failed in "), std::string::npos) << line.text;
    // The client still runs: its requests go out and their answers are read.
    EXPECT_TRUE(client.StepUntilIdle(20000));
    const std::size_t before = client.Requests().size();
    client.StartTask(client.serverLayer().REQ_Score());
    EXPECT_TRUE(client.StepUntilIdle(20000));
    EXPECT_GT(client.Requests().size(), before);
}

std::string PlaceName(Place place) {
    switch (place) {
        case Place::Lobby: return "lobby";
        case Place::OwnWindow: return "window";
        case Place::Battle: return "battle";
    }
    return {};
}

// The place by name in the test's parameter line.
void PrintTo(Place place, std::ostream* out) { *out << PlaceName(place); }

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (Place place : {Place::Lobby, Place::OwnWindow, Place::Battle})
        for (const CommandRoute& route : CommandTable::Routes()) cases.emplace_back(route.command, place);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Routes, CommandTableHostileAnswerTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = PlaceName(std::get<1>(info.param)) + "_";
                             for (char c : std::get<0>(info.param))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace game
