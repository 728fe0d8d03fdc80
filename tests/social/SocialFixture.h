#pragma once
// The client scene for the friend and mail windows' tests: the harness with
// the game flow held and the numbered messages loaded, a signed-in player id,
// record builders in the server's layouts, and readers of the queued message
// boxes and of the requests the server received.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "server/Reply.h"
#include "ui/PooledRowList.h"
#include "ui/MessageBoxManager.h"

namespace game {

class SocialFixture : public ::testing::Test {
public:
    using Fields = std::vector<std::string>;

protected:
    SocialFixture() : client(Options()) {
        client.Step();
        Main::m_GameTableManager->Load_ErrorListFile("GameTable/ErrorList");
        user().m_UserInfo.m_ID = "me";
        user().m_UserInfo.m_NickName = "MyNick";
    }

    ~SocialFixture() override { Main::m_ServerTime = m_savedServerTime; }

    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        // The game flow is held where the harness offers it: the tests drive the windows alone.
        [](auto& o) {
            if constexpr (requires { o.runGameFlow; }) o.runGameFlow = false;
        }(options);
        return options;
    }

    // A 24-field friend record ("addfriend", "searchfriend", "getrecommandfriendlist").
    static Fields FriendRecord(const std::string& id, const std::string& nick = "nick",
                               const std::string& heroes = "11,100,0,1|") {
        return {id,  nick, "2", "clan", "1.5", "10", "3", "9000000000", "4", "1", "2024-01-01", "77",
                "500", "450", "11", heroes, "3", "0,1", "hello", "-1", "0", "", "1", "2"};
    }
    // A 25-field "otheruserinfo" record of that list type.
    static Fields OtherUserRecord(const std::string& id, int listType, const std::string& heroes = "11,100,0,1|") {
        Fields f = FriendRecord(id, "nick", heroes);
        f.insert(f.begin() + 19, std::to_string(listType));
        return f;
    }

    void Answer(const std::string& command, std::string result, std::vector<Fields> records = {}) {
        client.server().Handle(command, [result, records](const devserver::ServerRequest&) {
            return devserver::Reply::Records(result, records);
        });
    }
    void Run(engine::Task task) {
        client.StartTask(std::move(task));
        ASSERT_TRUE(client.StepUntilIdle());
    }

    UserData& user() { return client.userData(); }
    std::vector<std::string> Queued() {
        std::vector<std::string> texts;
        for (const auto& message : client.messageBox().m_YesNoWindows) texts.push_back(message.exp);
        return texts;
    }
    void ClearQueued() { client.messageBox().m_YesNoWindows.clear(); }
    std::vector<devserver::ServerRequest> Sent(const std::string& command) {
        return client.server().RequestsFor(command);
    }
    static std::string Message(int number) { return NumberedMessage::Text(number); }

    // The rows of a list that are in use, in pool order, as their component T.
    template <class T>
    static std::vector<T*> Rows(const PooledRowList& list) {
        std::vector<T*> rows;
        for (std::size_t i = 0; i < list.pool().size(); ++i)
            if (list.pool().isInUse(i))
                if (engine::SceneObject* row = list.pool().row(i)) rows.push_back(row->GetComponent<T>());
        return rows;
    }

    double m_savedServerTime = Main::m_ServerTime;
    harness::ClientHarness client;
};

}  // namespace game
