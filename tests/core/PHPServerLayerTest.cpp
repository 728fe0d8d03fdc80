/*
 * Runs the client's server layer against a scripted HTTP server and checks both directions: the
 * JSON that requests send and what the answer dispatcher does with the replies. A request closes a
 * gate while it is in flight and shows a loading panel unless it is silent; its answer is
 * decrypted, split into command, result and body, and handed to the owner of that command. The
 * tests start requests as tasks, step frames until the harness is idle, then read the server's
 * request list, the log, the analytics events and the game state. Delayed replies keep a request
 * in flight long enough to observe the gate, and damaged replies must end with the gate open
 * again.
 */
#include "core/PHPServerLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "core/AES256.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "harness/ClientHarness.h"
#include "platform/Analytics.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/FriendData.h"
#include "social/FriendManager.h"
#include "social/OtherFriendManager.h"
#include "stage/Stage.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"
#include "text/Split.h"
#include "text/Parse.h"

namespace game {
namespace {

using devserver::Fault;
using devserver::Reply;
using devserver::ServerRequest;
using namespace std::chrono_literals;

// The two login keys come last in the requests compared here. The list is taken by value so that
// the caller's keys can be extended and returned.
std::vector<std::string> LoginKeysAfter(std::vector<std::string> keys) {
    keys.push_back("UserIDLoginKey");
    keys.push_back("LoginKey");
    return keys;
}

// Fixture with a signed-in player. Send runs the whole path over HTTP, while Dispatch hands an
// encrypted text straight to the dispatcher, without a request or the gate.
class PHPServerLayerTest : public ::testing::Test {
protected:
    // The options are a parameter so that a derived fixture can change them, as the timeout tests
    // do. They must be given here because the harness is built before the constructor body runs.
    explicit PHPServerLayerTest(harness::ClientHarnessOptions options = {}) : client(options) {
        client.Step();  // the components start
        // A fixed ID and key make the exact JSON comparable: UserIDLoginKey is "user-42", and the
        // number 917 is sent as the string "917".
        client.userData().m_UserInfo.m_ID = "user-42";
        client.userData().iLoginKey = 917;
    }

    PHPServerLayer& layer() { return client.serverLayer(); }

    engine::SceneObject& LoadingPanel() {
        // The panel is looked up by its ID and used without a null test, so it must be registered,
        // which the frame in the constructor takes care of.
        return Main::m_Vesk_IDManager->FindInID<Vesk_ID>(PHPServerLayer::kLoadingPanelId)->gameObject();
    }

    // Runs one request through the frame and gives what the dispatcher returned.
    std::optional<std::string> Send(std::string command, RequestKind kind = RequestKind::Waiting,
                                    std::function<void(RequestDictionary&)> keys = {}) {
        // The value stays empty if the callback is not called, which differs from a callback that
        // delivers "". The login variant relies on the first, the server's message boxes on the
        // second. The shared pointer keeps the target alive for as long as the callback exists.
        auto result = std::make_shared<std::optional<std::string>>();
        PHPServerLayer::Request request;
        request.command = std::move(command);
        request.kind = kind;
        request.keys = std::move(keys);
        request.onResult = [result](const std::string& text) { *result = text; };
        client.StartTask(layer().SendRequest(std::move(request)));
        EXPECT_TRUE(client.StepUntilIdle());
        return *result;
    }

    // Dispatches one plain answer text as if it had arrived encrypted.
    std::string Dispatch(const std::string& plain) {
        // Encrypting with the harness key lets a test write the answer as plain text and still
        // pass through the decryption.
        return layer().DispatchAnswer(*AES256::AESEncrypt256(plain, harness::ClientHarness::kTestKeyText));
    }

    // The dispatcher logs a "Packet" event for an answer whose header is well formed, so a count
    // of 0 shows that an answer was rejected early or not dispatched.
    std::size_t PacketEvents() { return client.analytics().EventsOf("Packet").size(); }

    harness::ClientHarness client;
};

// The key list is checked in order and then the full text, which also covers quoting and the
// absence of spaces.
TEST_F(PHPServerLayerTest, BuyGoldArrivesWithItsKeysInOrderAndTheExactJson) {
    client.server().Handle("buygold", [](const ServerRequest&) { return Reply::Answer("1", ""); });
    client.StartTask(layer().REQ_BuyGold("gold_pack_01"));
    ASSERT_TRUE(client.StepUntilIdle());

    const auto requests = client.server().RequestsFor("buygold");
    ASSERT_EQ(requests.size(), 1u);
    const ServerRequest& request = requests[0];
    ASSERT_TRUE(request.ok()) << request.problem();
    EXPECT_EQ(request.keys(), LoginKeysAfter({"select", "UserID", "productId"}));
    EXPECT_EQ(request.json(),
              R"({"select":"buygold","UserID":"user-42","productId":"gold_pack_01",)"
              R"("UserIDLoginKey":"user-42","LoginKey":"917"})");
}

TEST_F(PHPServerLayerTest, EachPurchaseSendsItsCommandWithTheProductCode) {
    struct Case {
        const char* command;
        // A pointer to the member function, so one loop can start five different requests with the
        // same argument.
        engine::Task (PHPServerLayer::*start)(std::string);
    };
    const Case cases[] = {
        {"buygold", &PHPServerLayer::REQ_BuyGold},         {"buypotion", &PHPServerLayer::REQ_BuyPotion},
        {"buyticket", &PHPServerLayer::REQ_BuyTicket},     {"buysummonstone", &PHPServerLayer::REQ_SummonStone},
        {"buymitbox", &PHPServerLayer::REQ_buymitbox},
    };
    for (const Case& c : cases) {
        // No handler is registered for these commands, since only the outgoing request matters
        // here and not the reply.
        client.StartTask((layer().*c.start)("code-7"));
        ASSERT_TRUE(client.StepUntilIdle()) << c.command;
        const auto last = client.server().LastRequest();
        ASSERT_TRUE(last.has_value());
        EXPECT_EQ(last->command(), c.command);
        EXPECT_EQ(last->keys(), LoginKeysAfter({"select", "UserID", "productId"})) << c.command;
        EXPECT_EQ(last->Value("productId"), "code-7");
    }
    // The total equals the number of cases, so no purchase was sent twice or caused a further
    // request.
    EXPECT_EQ(client.server().RequestCount(), std::size(cases));
}

TEST_F(PHPServerLayerTest, AKoreanNicknameTravelsAsUnicodeEscapes) {
    client.StartTask(layer().REQ_CreateNickName("용사", ""));
    ASSERT_TRUE(client.StepUntilIdle());
    const auto last = client.server().LastRequest();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->keys(), LoginKeysAfter({"select", "UserID", "NickName", "RecomCode"}));
    // The raw string keeps the backslashes as they are: the two syllables must appear as the
    // escapes C6A9 and C0AC, not as UTF-8 bytes. The next check shows that the server decodes them
    // back to the same name.
    EXPECT_NE(last->json().find(R"("NickName":"\uC6A9\uC0AC")"), std::string::npos) << last->json();
    EXPECT_EQ(last->Value("NickName"), "용사");
}

TEST_F(PHPServerLayerTest, TwoRequestsOfOneFrameAreSentOneAfterTheOther) {
    // The delay of 300 ms keeps the first request in flight, so the second is forced to wait at
    // the gate for several of its 0.1 s steps.
    client.server().Handle("buygold", [](const ServerRequest&) { return Reply::Answer("1").With(Fault::Delay(300ms)); });
    client.userData().m_SelectedLanguageIndex = 0;
    const double started = client.runtime().time().time;
    client.StartTask(layer().REQ_BuyGold("gold_pack_01"));
    const engine::TaskHandle second = client.StartTask(layer().REQ_ChangeLanguage());
    // Kept for comparison: the layer's current request changes to another object at the moment the
    // second one is posted.
    const platform::HttpRequestPtr first = layer().www;
    EXPECT_TRUE(layer().isSending());
    // The second request waits on a timer, not frame by frame.
    ASSERT_TRUE(second.IsRunning());
    // The kind of wait is checked directly, because a task that tested the gate in each frame
    // would send the same requests in the same order.
    EXPECT_EQ(second.state()->wait, engine::TaskWait::Seconds);

    // The second request reads its value when the gate opens, not when it was started.
    client.userData().m_SelectedLanguageIndex = 2;
    // A negative time means not posted yet, so only the first frame that shows a new request is
    // recorded.
    double secondPosted = -1;
    ASSERT_TRUE(client.StepUntil([&] {
        if (layer().www != first && secondPosted < 0) {
            secondPosted = client.runtime().time().time;
            EXPECT_TRUE(first->IsDone());
        }
        return secondPosted >= 0;
    }));
    ASSERT_TRUE(client.StepUntilIdle());

    const auto requests = client.server().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].command(), "buygold");
    EXPECT_EQ(requests[1].command(), "changelanguage");
    EXPECT_EQ(requests[1].Value("SelectedLanguageIndex"), "2");

    // The waiting request tested the gate only in 0.1 s steps.
    const double waited = secondPosted - started;
    // The waited time is split into whole 0.1 s steps and a rest: 0.42 s is 4 steps and 0.02 s.
    // The small addition is needed because 0.3 / 0.1 gives slightly less than 3 in floating point
    // and floor would return 2.
    const double steps = std::floor(waited / 0.1 + 1e-6);
    EXPECT_GE(steps, 1);
    // A timer is noticed only when a frame runs, so the rest may be up to one frame long.
    EXPECT_LE(waited - steps * 0.1, harness::ClientHarness::kFrameSeconds + 1e-6) << waited;

    // The first answer was dispatched before the second request went out.
    std::size_t answerLine = 0, requestLine = 0;
    // Positions are stored as index + 1, which leaves 0 to mean that the line was not found. The
    // assertion below rejects that case before the two are compared.
    const auto& lines = client.log().lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text == "answer buygold?1") answerLine = i + 1;
        if (lines[i].text == "request changelanguage") requestLine = i + 1;
    }
    ASSERT_GT(answerLine, 0u);
    EXPECT_GT(requestLine, answerLine);
}

// These two purchases give up when the gate is closed, unlike the waiting requests, which stay
// until it opens.
TEST_F(PHPServerLayerTest, ANoWaitRequestStartedWhileOneIsInFlightSendsNothing) {
    client.server().Handle("buygold", [](const ServerRequest&) { return Reply::Answer("1").With(Fault::Delay(200ms)); });
    client.StartTask(layer().REQ_BuyGold("gold_pack_01"));
    ASSERT_TRUE(layer().isSending());
    engine::TaskHandle stone = client.StartTask(layer().REQ_SummonStone("stone-3"));
    engine::TaskHandle box = client.StartTask(layer().REQ_buymitbox("box-1"));
    // Both tasks have already ended when StartTask returns, without a frame being stepped, so the
    // refusal comes in their first run.
    EXPECT_FALSE(stone.IsRunning());
    EXPECT_FALSE(box.IsRunning());
    ASSERT_TRUE(client.StepUntilIdle());
    // More frames after the gate has opened show that the refused requests were not put aside to
    // be sent later.
    client.Step(10);

    const auto requests = client.server().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command(), "buygold");
    EXPECT_FALSE(client.log().Contains("request buysummonstone"));
    EXPECT_FALSE(client.log().Contains("request buymitbox"));
}

TEST_F(PHPServerLayerTest, TheLoadingPanelShowsWhileARequestIsInFlight) {
    // The delay leaves time to see the panel; an immediate answer could close it again before
    // anything was checked.
    client.server().Handle("score", [](const ServerRequest&) { return Reply::Answer("1").With(Fault::Delay(100ms)); });
    EXPECT_FALSE(LoadingPanel().activeSelf());
    client.StartTask(layer().REQ_Score());
    // The gate closes and the panel appears inside StartTask, before the next frame, so a second
    // request started in the same frame already finds the gate closed.
    EXPECT_TRUE(layer().isSending());
    EXPECT_TRUE(LoadingPanel().activeSelf());
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_FALSE(layer().isSending());
    EXPECT_FALSE(LoadingPanel().activeSelf());
}

// A silent request still blocks the others, so the gate and the panel must be checked separately.
TEST_F(PHPServerLayerTest, SilentRequestsCloseTheGateButNeverShowTheLoadingPanel) {
    client.server().Handle("getnormalchat2",
                           [](const ServerRequest&) { return Reply::Answer("1").With(Fault::Delay(100ms)); });
    auto result = std::make_shared<std::string>();
    PHPServerLayer::Request request;
    request.command = "getnormalchat2";
    request.kind = RequestKind::Silent;
    request.onResult = [result](const std::string& text) { *result = text; };
    client.StartTask(layer().SendRequest(std::move(request)));
    EXPECT_TRUE(layer().isSending());
    // The flag collects what was seen over the frames. Looking only at the end would miss a panel
    // that opened and closed in between.
    bool panelSeen = LoadingPanel().activeSelf();
    ASSERT_TRUE(client.StepUntil([&] {
        panelSeen = panelSeen || LoadingPanel().activeSelf();
        // StepUntil is used here instead of StepUntilIdle because it calls this function while the
        // request runs, which is where the panel is sampled. Both conditions are needed: the gate
        // open again and the task finished.
        return !layer().isSending() && client.RunningTaskCount() == 0;
    }));
    EXPECT_FALSE(panelSeen);
    EXPECT_EQ(*result, "1");  // the live chat ticker's handler
    EXPECT_EQ(client.server().RequestsFor("getnormalchat2").size(), 1u);
}

TEST_F(PHPServerLayerTest, MalformedHeadersGiveZeroWithoutAnAnalyticsEvent) {
    // A header needs a command, exactly one "?", a result and a closing "&". The cases leave out
    // the "?", double it, drop the "&", send nothing or only "?", and put the field separator in
    // place of the "?".
    const char* answers[] = {"buygold1&", "buygold?1?2&", "buygold?1", "", "?", "buygold`1&"};
    for (const char* answer : answers) {
        client.server().SetCommandFault("buygold", Fault::RawAnswer(answer));
        EXPECT_EQ(Send("buygold"), "0") << answer;
        EXPECT_FALSE(layer().isSending());
    }
    EXPECT_EQ(PacketEvents(), 0u);
    // The shop's handler logs this name when it runs, so its absence shows that the bad answers
    // did not reach it.
    EXPECT_FALSE(client.log().Contains("ShopWindow::RES_BuyGold"));
}

TEST_F(PHPServerLayerTest, AWellFormedAnswerLogsOnePacketEventWithItsCommand) {
    // The body is one record of four fields. Its third value, 50000, is the amount found in the
    // gold controller afterwards.
    client.server().Handle("buygold", [](const ServerRequest&) { return Reply::Answer("1", "0`1`50000`10&"); });
    EXPECT_EQ(Send("buygold"), "1");
    const auto events = client.analytics().EventsOf("Packet");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (platform::AnalyticsEvent{"Packet", "buygold", "", 0}));
    EXPECT_EQ(client.userData().m_GoldController->GetValue(), 50000);
}

TEST_F(PHPServerLayerTest, AnUnknownCommandGivesZeroAndADebugLine) {
    EXPECT_EQ(Dispatch("nosuchcommand?1&a`b&"), "0");
    EXPECT_TRUE(client.log().Contains("unknown answer command: nosuchcommand"));
    // An empty command still has a valid header, unlike the lone "?" of the malformed cases. It is
    // therefore counted as an event with an empty action before it turns out to be unknown.
    EXPECT_EQ(Dispatch("?1&"), "0");
    EXPECT_TRUE(client.log().Contains("unknown answer command: "));
    const auto events = client.analytics().EventsOf("Packet");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].action, "nosuchcommand");
    EXPECT_EQ(events[1].action, "");
}

// These answers replace the reply to an ordinary purchase. They end with an empty result instead
// of "0" or "1", so a caller can tell them from a refusal, and the shop's own handler does not
// run.
TEST_F(PHPServerLayerTest, ServerOnlyCommandsQueueTheirBoxesWithTheExactTexts) {
    Main::m_GameTableManager->Load_ErrorListFile("GameTable/ErrorList");
    const std::string keyErrorText = Main::m_GameTableManager->m_ErrorList.GetErrorText(118);
    // Without this check a missing error list would make the expected text empty, and the key
    // error case would compare two empty texts.
    ASSERT_FALSE(keyErrorText.empty());
    struct Case {
        Reply reply;
        GameMessageType kind;
        std::string text;
    };
    const Case cases[] = {
        {Reply::ServerError("점검 중입니다"), GameMessageType::NorMessage, "점검 중입니다"},
        {Reply::BanUser(""), GameMessageType::ExitApp, "ban user  ."},
        {Reply::BanUser("cheating"), GameMessageType::ExitApp, "ban user  .cheating"},
        {Reply::KeyError(), GameMessageType::ExitApp, keyErrorText},
    };
    MessageBoxManager& box = client.messageBox();
    for (const Case& c : cases) {
        client.server().Handle("buygold", [reply = c.reply](const ServerRequest&) { return reply; });
        EXPECT_EQ(Send("buygold"), "") << c.text;
        // Depending on the frame, the box may still wait in the queue or already be on screen, so
        // both places are counted.
        ASSERT_EQ(box.m_YesNoWindows.size() + (box.isShow ? 1 : 0), 1u) << c.text;
        // One more frame moves a queued box onto the screen, where its type and text can be read.
        client.Step();
        ASSERT_TRUE(box.isShow);
        EXPECT_EQ(box.m_CurWindowInfo.WindowType, c.kind) << c.text;
        EXPECT_EQ(box.m_CurWindowInfo.exp, c.text);
        EXPECT_EQ(box.m_Exp->text(), c.text);
        // The box is closed so that the next case starts without one. Otherwise its count would be
        // two, or its own box would stay behind this one.
        box.ShowMessage(false);
    }
    EXPECT_FALSE(client.log().Contains("ShopWindow::RES_BuyGold"));
}

TEST_F(PHPServerLayerTest, BrokenAnswersCompleteWithZeroAndTheGateOpen) {
    // The faults strike at different stages: the HTTP status, the connection, the base64 text, the
    // decryption key, and a body that was not encrypted. The caller sees the same "0" for each.
    const Fault faults[] = {Fault::Status(500),  Fault::DropConnection(), Fault::NotBase64(),
                            Fault::WrongKey(),   Fault::PlainText(),      Fault::PlainText("garbage")};
    for (const Fault& fault : faults) {
        client.server().InjectFault(fault);
        // The fault kind is printed as its number, to tell which case of the loop failed.
        EXPECT_EQ(Send("buygold"), "0") << static_cast<int>(fault.kind);
        // Checked after each fault, because a gate left closed would block the waiting requests
        // that follow.
        EXPECT_FALSE(layer().isSending());
        EXPECT_FALSE(LoadingPanel().activeSelf());
    }
}

TEST_F(PHPServerLayerTest, AStoppedServerCompletesWithZeroAndTheGateOpen) {
    // With nothing listening the request fails before any answer exists, so no analytics event may
    // be logged either.
    client.server().Stop();
    EXPECT_EQ(Send("buygold"), "0");
    EXPECT_FALSE(layer().isSending());
    EXPECT_FALSE(LoadingPanel().activeSelf());
    EXPECT_EQ(PacketEvents(), 0u);
}

// The same fixture with a total HTTP limit of 200 ms, so the timeout test does not have to wait
// for the normal limit.
class PHPServerLayerTimeoutTest : public PHPServerLayerTest {
protected:
    PHPServerLayerTimeoutTest() : PHPServerLayerTest(ShortLimit()) {}
    // Static, because it is called to build the argument of the base constructor, when no object
    // exists yet on which a member function could be called.
    static harness::ClientHarnessOptions ShortLimit() {
        harness::ClientHarnessOptions options;
        options.httpTotalTimeoutMs = 200;
        return options;
    }
};

TEST_F(PHPServerLayerTimeoutTest, ATimedOutRequestCompletesWithZeroAndTheGateOpen) {
    // The reply takes 1500 ms against a limit of 200 ms, a gap wide enough that a slow machine
    // does not change the outcome.
    client.server().Handle("buygold", [](const ServerRequest&) { return Reply::Answer("1").With(Fault::Delay(1500ms)); });
    EXPECT_EQ(Send("buygold"), "0");
    EXPECT_FALSE(layer().isSending());
    EXPECT_EQ(layer().www->errorKind(), platform::HttpErrorKind::Timeout);
    // The next request goes through.
    client.server().Handle("buygold", [](const ServerRequest&) { return Reply::Answer("1"); });
    EXPECT_EQ(Send("buygold"), "1");
    // Only the second request counts as an event, so the late first answer was not dispatched
    // afterwards.
    EXPECT_EQ(PacketEvents(), 1u);
}

TEST_F(PHPServerLayerTest, ATaskStoppedWhileItsRequestIsInFlightReopensTheGate) {
    client.server().Handle("buygold", [](const ServerRequest&) { return Reply::Answer("1").With(Fault::Delay(200ms)); });
    engine::SceneObject* owner = client.ObjectOf("ShopWindow");
    ASSERT_NE(owner, nullptr);
    PHPServerLayer::Request request;
    request.command = "buygold";
    // The task is started on the shop window's component and not on the harness, because a task
    // ends with the object that owns it.
    owner->components().front()->StartTask(layer().SendRequest(std::move(request)));
    ASSERT_TRUE(layer().isSending());
    ASSERT_TRUE(LoadingPanel().activeSelf());
    owner->SetActive(false);  // the owner's tasks end
    // No frame is stepped after the owner is switched off, so the gate must be opened by the
    // ending of the task itself and not by the arrival of the answer.
    EXPECT_FALSE(layer().isSending());
    EXPECT_FALSE(LoadingPanel().activeSelf());
    EXPECT_EQ(Send("buyticket"), "0");
    // The request count is the real proof: a gate left closed would have kept this request from
    // being posted.
    EXPECT_EQ(client.server().RequestsFor("buyticket").size(), 1u);
}

TEST_F(PHPServerLayerTest, OtherUserInfoSendsTheListAndTheClan) {
    client.userData().m_MyClanData.m_ClanIndex = 12;
    client.StartTask(layer().REQ_OtherUserInfo("", FriendType::ClanMember));
    ASSERT_TRUE(client.StepUntilIdle());
    const auto last = client.server().LastRequest();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->keys(), LoginKeysAfter({"select", "UserID", "OtherUserIDArray", "ClanIndex", "FriendType"}));
    // The default "?" separates a key with an empty value from a missing key, which would return
    // the default.
    EXPECT_EQ(last->Value("OtherUserIDArray", "?"), "");
    EXPECT_EQ(last->Value("ClanIndex"), "12");
    // The friend type travels as its number, here 2 for ClanMember, the same number that marks
    // clan members in the answer's records.
    EXPECT_EQ(last->Value("FriendType"), "2");
}

// Builds one record of 25 fields, joined by backquotes and closed by "&". The list type at index
// 19 decides where the record goes, and the costume at index 16 is the field the tests replace
// with a non-number to damage a record.
std::string OtherUser(const std::string& id, int listType, std::string costume = "3") {
    std::vector<std::string> fields = {id,  "nick", "2", "clan", "1.5", "10", "3", "9000000000", "4", "1", "2024-01-01",
                                       "77", "500", "450", "1,2,3,4", "", costume, "0,1", "hello",
                                       std::to_string(listType), "-1", "0", "", "1", "2"};
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) record += (i ? "`" : "") + fields[i];
    return record + "&";
}

// The record with another nickname in place of "nick".
std::string Named(std::string record, const std::string& nickname) {
    // The search includes both separators so that no other text containing "nick" is hit; the + 1
    // steps over the first separator and 4 is the length of "nick". The record must still hold
    // that field, since the result of find is not tested.
    return record.replace(record.find("`nick`") + 1, 4, nickname);
}

// The order is kept, so comparing with the expected list also checks the order in which records
// were added.
std::vector<std::string> UserIds(const std::vector<FriendData>& list) {
    std::vector<std::string> ids;
    for (const FriendData& data : list) ids.push_back(data.m_UserID);
    return ids;
}

// The list types lead to the friends for 0, the friend requests for 1, the clan members for 2 and
// the join requests for 3.
TEST_F(PHPServerLayerTest, OtherUserInfoRoutesEachRecordByItsListType) {
    struct Case {
        std::string body;
        std::string result;
        std::vector<std::string> friends, requests, members, wantJoin;  // ids per list, in order
    };
    // "Tom&Jerry" splits its record in two: "t" and "Tom" make 2 fields, and "Jerry" with the rest
    // makes 24. Both are short of 25, so both are dropped while "i" and "j" stay. "Tom`Jerry"
    // makes 26 fields and shifts those after the name by one place. An empty body is a valid
    // answer with no players and gives "1", but a body of which no record can be read gives "0".
    const Case cases[] = {
        {"", "1", {}, {}, {}, {}},
        {OtherUser("a", 2) + OtherUser("b", 0), "1", {"b"}, {}, {"a"}, {}},
        {OtherUser("c", 1), "1", {}, {"c"}, {}, {}},
        {OtherUser("d", 3), "1", {}, {}, {}, {"d"}},
        // A list type the client does not know is skipped.
        {OtherUser("e", 0) + OtherUser("f", 7), "1", {"e"}, {}, {}, {}},
        // A damaged record drops that player only; the others are applied.
        {OtherUser("g", 0) + OtherUser("h", 0, "x"), "1", {"g"}, {}, {}, {}},
        {OtherUser("g", 0) + "h`nick`2&", "1", {"g"}, {}, {}, {}},
        // A nickname that carries a separator cuts its own record, not the list.
        {OtherUser("i", 0) + Named(OtherUser("t", 0), "Tom&Jerry") + OtherUser("j", 0), "1", {"i", "j"}, {}, {}, {}},
        {OtherUser("i", 0) + Named(OtherUser("t", 0), "Tom`Jerry"), "1", {"i"}, {}, {}, {}},
        // An answer of which no record reads is refused whole.
        {OtherUser("k", 0, "x") + "h`nick`2&", "0", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // The four lists are emptied for each case because an answer adds to them; players of an
        // earlier case would otherwise still be there.
        Main::m_FriendManager->m_FriendList.clear();
        Main::m_OtherFriendManager->m_OtherFriendList.clear();
        Main::m_Clan_Member_Window->m_MemberList.clear();
        Main::m_Clan_ClanMaster_Window->m_WantJoinUserList.clear();
        EXPECT_EQ(layer().RES_OtherUserInfo("1", c.body), c.result) << c.body;
        EXPECT_EQ(UserIds(Main::m_FriendManager->m_FriendList), c.friends) << c.body;
        EXPECT_EQ(UserIds(Main::m_OtherFriendManager->m_OtherFriendList), c.requests) << c.body;
        EXPECT_EQ(UserIds(Main::m_Clan_Member_Window->m_MemberList), c.members) << c.body;
        EXPECT_EQ(UserIds(Main::m_Clan_ClanMaster_Window->m_WantJoinUserList), c.wantJoin) << c.body;
    }
}

TEST_F(PHPServerLayerTest, OtherUserInfoIgnoresResultsOtherThanOne) {
    for (const char* result : {"0", "2", "-2", ""}) {
        Main::m_FriendManager->m_FriendList.clear();
        // The record is a good one, so the empty list shows that the result alone decides. The
        // result text is handed back as it came, including the empty one.
        EXPECT_EQ(layer().RES_OtherUserInfo(result, OtherUser("a", 0)), result);
        EXPECT_TRUE(Main::m_FriendManager->m_FriendList.empty()) << result;
    }
}

// The friend list opened again and again: each answer's records stand as
// read, and nothing of an earlier answer, nor what the list's owner wrote into
// its entries, stays in them.
TEST_F(PHPServerLayerTest, OtherUserInfoAnsweredAgainGivesEachRecordAsRead) {
    std::vector<FriendData>& friends = Main::m_FriendManager->m_FriendList;
    friends.clear();
    // The first answer uses a long name and costume 5, values the second answer does not repeat,
    // so anything left over from it would be noticed.
    const std::string first =
        Named(OtherUser("a", 0, "5"), "a nickname long enough to be kept on the heap") + Named(OtherUser("b", 0), "bee");
    ASSERT_EQ(layer().RES_OtherUserInfo("1", first), "1");
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].m_UserName, "a nickname long enough to be kept on the heap");
    // Stands in for the list's owner writing into its entries; the next answer has to reset this
    // value to 0.
    for (FriendData& entry : friends) entry.m_TotalRaidDamage = 12345;

    ASSERT_EQ(layer().RES_OtherUserInfo("1", OtherUser("a", 0, "8") + OtherUser("b", 0, "9")), "1");
    // The same two IDs arrive again and the list still has two entries: a known player is
    // overwritten in place, not added a second time.
    ASSERT_EQ(UserIds(friends), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(friends[0].m_CurPrincessCostumIndex, 8);
    EXPECT_EQ(friends[1].m_CurPrincessCostumIndex, 9);
    for (const FriendData& entry : friends) {
        EXPECT_EQ(entry.m_UserName, "nick");
        EXPECT_EQ(entry.m_TotalRaidDamage, 0);
        EXPECT_EQ(entry.m_strChar4Infos, "");
    }

    ASSERT_EQ(layer().RES_OtherUserInfo("1", OtherUser("c", 0)), "1");
    // An answer that names only "c" does not remove "a" and "b". The new player is added at the
    // end.
    ASSERT_EQ(UserIds(friends), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(friends[2].m_UserName, "nick");
    EXPECT_EQ(friends[2].m_TotalRaidDamage, 0);
    EXPECT_EQ(friends[2].m_CurPrincessCostumIndex, 3);
}

// One finished run and the values its report must carry. The expected values are texts because
// that is how the server reads them, and raisedKind is the index of the achievement counter that
// goes up: 1 for a win, 2 for a loss.
struct StageClearCase {
    int isClear;
    bool granted;
    std::string coins;
    std::string exp;
    std::string raisedKind;
};

// Runs the test below once for each StageClearCase, on top of the signed-in player of the base
// fixture.
class PHPServerLayerStageClearTest : public PHPServerLayerTest,
                                     public ::testing::WithParamInterface<StageClearCase> {};

TEST_P(PHPServerLayerStageClearTest, ReportsTheRunWithTheGrantOfAWonStage) {
    const StageClearCase& c = GetParam();
    // The row lives on this function's stack while the stage holds a pointer to it, so the pointer
    // must be cleared before the function returns.
    StageStateTable row;
    row.m_iMonsterLevel = 25;
    Main::m_Stage->m_CurStageTable = &row;
    client.userData().m_UserInfo.m_StageStartCnt = 12;
    client.userData().m_UserInfo.m_BattleRating = 3400;
    ServerStageStartInfo& play = Main::m_BattleManager->GetClientStageStartInfo();
    play.m_ItemDropCnt = {3, 0, 1, 0};
    // The client's own count is 120 coins and 30 experience, against 1000 and 101 in the server's
    // grant, so the sent numbers show which source was used.
    play.m_DropCoinCnt = 120;
    play.m_ExpValue = 30;
    play.m_isClear = c.isClear;
    play.m_StageIndex = 11;
    // Without a grant the battle manager's pointer is left as it was, which is the third case: a
    // won stage that reports the client's own counts.
    if (c.granted) {
        auto grant = std::make_shared<ServerStageStartInfo>();
        grant->m_DropCoinCnt = 1000;
        grant->m_ExpValue = 101;
        Main::m_BattleManager->m_ServerStageStartInfo = grant;
    }

    Main::m_GameTableManager->LoadGameTable(0);  // the achievement rows start at 0

    client.StartTask(layer().REQ_StageClear());
    ASSERT_TRUE(client.StepUntilIdle());
    Main::m_Stage->m_CurStageTable = nullptr;

    const auto last = client.server().LastRequest();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->keys(), LoginKeysAfter({"select", "UserID", "MonsterLevel", "StageStartCnt", "CurBattleRating",
                                            "ItemDropCnt", "DropCoinCnt", "ExpValue", "isClear", "StageIndex",
                                            "NewAchievementState"}));
    EXPECT_EQ(last->Value("MonsterLevel"), "25");
    EXPECT_EQ(last->Value("StageStartCnt"), "12");
    EXPECT_EQ(last->Value("CurBattleRating"), "3400");
    EXPECT_EQ(last->Value("ItemDropCnt"), "3,0,1,0");
    EXPECT_EQ(last->Value("DropCoinCnt"), c.coins);
    EXPECT_EQ(last->Value("ExpValue"), c.exp);
    EXPECT_EQ(last->Value("isClear"), std::to_string(c.isClear));
    EXPECT_EQ(last->Value("StageIndex"), "11");
    // The counters are raised before the report is built: played, then won or lost.
    std::vector<int> counts;
    // A piece that is not a number becomes -1, which spoils the sum checked below instead of
    // passing as a zero.
    for (const std::string& piece : text::Split(last->Value("NewAchievementState"), ','))
        counts.push_back(text::Parse<int>(piece, -1));
    const std::size_t raised = static_cast<std::size_t>(std::stoi(c.raisedKind));
    // Stops the test before a counter beyond the end of the list is read.
    ASSERT_GT(counts.size(), raised);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[raised], 1);
    int total = 0;
    for (int count : counts) total += count;
    // Counter 0 counts the run and one more its outcome, so the sum is 1 + 1 = 2. A larger sum
    // would mean that some other counter was raised as well.
    EXPECT_EQ(total, 2);
}

// The grant is used only when the stage was won and a grant exists. The second case has a grant
// but was lost, the third was won without one, and both send 120 and 30.
INSTANTIATE_TEST_SUITE_P(Runs, PHPServerLayerStageClearTest,
                         ::testing::Values(StageClearCase{1, true, "1000", "101", "1"},
                                           StageClearCase{0, true, "120", "30", "2"},
                                           StageClearCase{1, false, "120", "30", "1"}));

// No stage table is set here, so the level cannot be read from a row and the report uses 1.
TEST_F(PHPServerLayerTest, WithoutAStageTheReportSendsMonsterLevelOne) {
    client.StartTask(layer().REQ_StageClear());
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(client.server().LastRequest()->Value("MonsterLevel"), "1");
}

TEST_F(PHPServerLayerTest, ScoreSendsOnlyTheCommandAndThePlayer) {
    client.StartTask(layer().REQ_Score());
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(client.server().LastRequest()->keys(), LoginKeysAfter({"select", "UserID"}));
}

TEST_F(PHPServerLayerTest, TheCouponAnswerIsNeverDispatched) {
    // A ban reply would queue a message box and log an event if it were dispatched, so finding
    // neither shows that the answer was left alone.
    client.server().Handle("exchangecoupon", [](const ServerRequest&) { return Reply::BanUser("x"); });
    client.StartTask(layer().REQ_ExChangeCoupon(3));
    ASSERT_TRUE(client.StepUntilIdle());
    const auto last = client.server().LastRequest();
    EXPECT_EQ(last->keys(), LoginKeysAfter({"select", "UserID", "ChangeCnt"}));
    EXPECT_EQ(last->Value("ChangeCnt"), "3");
    EXPECT_EQ(PacketEvents(), 0u);
    EXPECT_TRUE(client.messageBox().m_YesNoWindows.empty());
}

TEST_F(PHPServerLayerTest, TheLoginVariantSendsNoPlayerIdAndLeavesTheAnswerToTheCaller) {
    // The state before sign-in: no player ID and a login key of -1. It is what makes
    // UserIDLoginKey a null in the request.
    client.userData().m_UserInfo.m_ID.clear();
    client.userData().iLoginKey = -1;
    // The record holds only two fields, so the later dispatch fails at index 2, the first one
    // missing.
    client.server().Handle("login", [](const ServerRequest&) { return Reply::Answer("1", "nick`id-9&"); });
    const auto result = Send("login", RequestKind::Login, [](RequestDictionary& dictionary) {
        dictionary.Add("GoogleID", "device-1");
        dictionary.Add("GoogleUserNickName", "DeviceLogin");
        dictionary.Add("UserNickName", "");
    });
    // The result is empty because the callback did not run. A dispatched answer would have
    // delivered some text, even if only "0".
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(PacketEvents(), 0u);
    const auto last = client.server().LastRequest();
    EXPECT_EQ(last->keys(), LoginKeysAfter({"select", "GoogleID", "GoogleUserNickName", "UserNickName"}));
    EXPECT_TRUE(last->IsNull("UserIDLoginKey"));
    EXPECT_EQ(last->Value("LoginKey"), "-1");

    // The game flow then runs the dispatcher itself.
    EXPECT_EQ(layer().ParseDownloadData(), "0");
    EXPECT_TRUE(client.log().Contains("answer login refused: record 0: field 2 missing"));
    // The event is logged although the login was refused: the header was well formed, and the
    // record is judged only after that.
    EXPECT_EQ(PacketEvents(), 1u);
}

TEST_F(PHPServerLayerTest, AnAnswerForAClassWithoutARegisteredInstanceGivesZero) {
    // Removing the registered window makes the dispatcher find the command but no object to hand
    // it to. It must answer "0" and log the reason instead of using the null pointer.
    Main::m_ShopWindow = nullptr;
    EXPECT_EQ(Dispatch("buygold?1&"), "0");
    EXPECT_TRUE(client.log().Contains("answer buygold not handled: no ShopWindow is registered"));
}

TEST_F(PHPServerLayerTest, TheAddressInUseIsTheFirstServerWhenTheLayerStarts) {
    EXPECT_EQ(layer().url, client.server().url());
    // Both addresses are compared with the scripted server's, so the requests of these tests go
    // there and not to a built-in address.
    EXPECT_EQ(layer().Server1, client.server().url());
}

TEST_F(PHPServerLayerTest, NeitherTheKeyTextNorThePlainRequestIsLogged) {
    // The body is too short for a purchase answer, so Send gives "0" although the server said "1".
    // The log lines written for such a refusal are therefore searched as well.
    client.server().Handle("buygold", [](const ServerRequest&) { return Reply::Answer("1", "0`1&"); });
    EXPECT_EQ(Send("buygold", RequestKind::Waiting,
                   [](RequestDictionary& dictionary) { dictionary.Add("productId", "gold_pack_01"); }),
              "0");
    // Three texts are looked for in each line: the key itself, a value from the request and the
    // name of a key that requests carry. Together they would reveal a logged key or a logged plain
    // request.
    for (const auto& line : client.log().lines) {
        EXPECT_EQ(line.text.find(harness::ClientHarness::kTestKeyText), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("gold_pack_01"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("LoginKey"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace game
