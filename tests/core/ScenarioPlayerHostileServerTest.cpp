// The program's scenarios played against a development server that breaks
// some of its answers on the way out: a field replaced by a text that is no
// number, out of range or a list, a record cut short, the records dropped or
// repeated, or a result code the request did not expect.  The answers are
// the real ones of the real requests, so the broken field reaches the window,
// battle or list that asked for it, in the state it asked in.
//
// Each mode must take its failure path on whatever comes back: no crash, no
// undefined behaviour, no exception escaping into the dispatcher, and the
// client keeps running and answering its own requests after the scenario has
// ended, whether it reached its goal or not.  Each scenario is played with a
// few seeds; a seed fixes which answers break and how.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/Main.h"
#include "core/MainScene.h"
#include "core/PHPServerLayer.h"
#include "core/ScenarioPlayer.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "server/game/DefaultGame.h"
#include "server/game/PlayerFacts.h"
#include "text/Split.h"

namespace game {
namespace {

const char* const kHostileFields[] = {
    "x", "", "-1", "0", "2147483647", "-2147483648", "99999999999999999999", "1e309", "nan", "1.5", "1,2,3", "-1,-1",
};
const char* const kHostileResults[] = {"0", "2", "5", "-1", "x"};

// Breaks answers of the default game: about one in four, each in one way.
class AnswerBreaker {
public:
    explicit AnswerBreaker(unsigned seed) : m_random(seed) {}

    devserver::Reply Break(const devserver::Reply& reply, const std::string& command) {
        if (reply.commandOverride() || reply.fault()) return reply;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (Pick(4) != 0) return reply;
        std::vector<std::vector<std::string>> records = Records(reply.body());
        std::string result = reply.result();
        std::string how;
        switch (Pick(6)) {
            case 0: {  // one field replaced
                if (records.empty()) records.push_back({"0"});
                auto& record = records[Pick(records.size())];
                const std::size_t field = Pick(record.size() + 1);
                if (field == record.size()) record.emplace_back();
                record[field] = kHostileFields[Pick(std::size(kHostileFields))];
                how = "field " + std::to_string(field) + " = \"" + record[field] + "\"";
                break;
            }
            case 1: {  // a record cut short
                if (records.empty()) break;
                auto& record = records[Pick(records.size())];
                record.resize(Pick(record.size()));
                how = "a record cut to " + std::to_string(record.size()) + " fields";
                break;
            }
            case 2: {  // one item of a ','-list replaced
                if (records.empty()) break;
                auto& record = records[Pick(records.size())];
                std::vector<std::size_t> lists;
                for (std::size_t field = 0; field < record.size(); ++field)
                    if (record[field].find(',') != std::string::npos) lists.push_back(field);
                if (lists.empty()) break;
                const std::size_t field = lists[Pick(lists.size())];
                std::vector<std::string> items = text::Split(record[field], ',');
                items[Pick(items.size())] = kHostileFields[Pick(std::size(kHostileFields))];
                record[field] = text::Join(items, ",");
                how = "field " + std::to_string(field) + " = \"" + record[field] + "\"";
                break;
            }
            case 3:
                records.clear();
                how = "no records";
                break;
            case 4: {
                const auto once = records;
                for (int i = 0; i < 3; ++i) records.insert(records.end(), once.begin(), once.end());
                how = "records repeated";
                break;
            }
            default:
                result = kHostileResults[Pick(std::size(kHostileResults))];
                how = "result " + result;
                break;
        }
        m_broken.push_back(command + ": " + how);
        return devserver::Reply::Records(result, records);
    }

    std::string Broken() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string list;
        for (const std::string& line : m_broken) list += "\n  " + line;
        return list;
    }

private:
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random); }

    // Every '&'-ended record of the body, split at '`'.
    static std::vector<std::vector<std::string>> Records(const std::string& body) {
        std::vector<std::vector<std::string>> records;
        std::vector<std::string> pieces = text::Split(body, '&');
        pieces.pop_back();  // after the last '&'
        for (const std::string& piece : pieces) records.push_back(text::Split(piece, '`'));
        return records;
    }

    mutable std::mutex m_mutex;
    std::mt19937 m_random;
    std::vector<std::string> m_broken;
};

using Case = std::tuple<std::string, unsigned>;

class ScenarioPlayerHostileServerTest : public ::testing::TestWithParam<Case> {
protected:
    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        return options;
    }

    ScenarioPlayerHostileServerTest()
        : breaker(static_cast<unsigned>(std::hash<std::string>{}(std::get<0>(GetParam()))) + std::get<1>(GetParam())) {
        const ScenarioPlayer::Scenario* scenario = ScenarioPlayer::FindScenario(std::get<0>(GetParam()));
        if (scenario != nullptr && scenario->returningAccount) {
            devserver::DevPlayer known = game.player();
            known.accountId = client.scene().deviceId().Get();
            known.nickname = "Returning";
            game.SetPlayer(known);
        }
        for (const std::string& command : game.commands()) {
            client.server().Handle(command, [this, command](const devserver::ServerRequest& request) {
                return breaker.Break(game.Run(request), command);
            });
        }
    }

    devserver::DefaultGame game;  // outlives the server that calls it
    AnswerBreaker breaker;
    harness::ClientHarness client{Options()};
};

TEST_P(ScenarioPlayerHostileServerTest, EveryModeTakesItsFailurePathOnBrokenAnswers) {
    auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
    player->SetServerView([this] { return devserver::PlayerFacts::Of(game.player()); });
    ASSERT_TRUE(player->Play(std::get<0>(GetParam()), [](const std::string&) {}));
    // Every wait of a scenario has its limit, so it ends.
    EXPECT_TRUE(client.StepUntil([player] { return player->finished(); }, 60000)) << breaker.Broken();

    for (const engine::LogLine& line : client.log().lines)
        EXPECT_EQ(line.text.find(" failed in "), std::string::npos) << line.text << breaker.Broken();
    // The client still runs: a request goes out and its answer is read.
    EXPECT_TRUE(client.StepUntilIdle(20000)) << breaker.Broken();
    const std::size_t before = client.Requests().size();
    client.StartTask(client.serverLayer().REQ_Score());
    EXPECT_TRUE(client.StepUntilIdle(20000)) << breaker.Broken();
    EXPECT_GT(client.Requests().size(), before) << breaker.Broken();
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const std::string& name : ScenarioPlayer::Names())
        for (unsigned seed = 1; seed <= 6; ++seed) cases.emplace_back(name, seed);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioPlayerHostileServerTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::get<0>(info.param) + "_seed" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace game
