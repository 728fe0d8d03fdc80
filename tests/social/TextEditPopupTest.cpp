/*
 * Runs four text edit popups (friend, pvp, clan and union) through one table, so the same checks
 * cover them all and only the request keys, record shapes and success numbers differ. Some tests
 * type, tap and read back what the scripted server received; others hand a result and body
 * straight to the answer handler. The later tests delay the server's answer to see what a second
 * text, or a reopened popup, does to an edit still on its way. Queued message boxes and recorded
 * requests live in the shared client, so loops clear them before comparing exact lists.
 */
#include "social/TextEditPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>

#include "core/NumberedMessage.h"
#include "social/ChangeClanNoticeWindow.h"
#include "social/ChangeFriendMessageWindow.h"
#include "social/ChangePvPMessageWindow.h"
#include "social/ChangeUnionNoticeWindow.h"
#include "social/ChatTestScene.h"
#include "ui/CommonFuctions.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

// One popup of the four, as the tests drive it.
struct Popup {
    const char* name;
    // A function rather than a stored pointer, so the window is read from Main at each call. It
    // returns the base type, which lets one loop open, fill and inspect all four popups.
    TextEditPopup* (*window)();
    int panelId;
    const char* command;
    // Calls the popup's own answer handler with a result code and a record body, bypassing the
    // server. The string it gives back is the handler's return value, which the tests compare as
    // well.
    std::function<std::string(const std::string&, const std::string&)> answer;
    int successNumber;
};

std::vector<Popup> Popups() {
    return {
        {"friend", [] { return static_cast<TextEditPopup*>(Main::m_ChangeFriendMessageWindow); },
         ChangeFriendMessageWindow::kPanelId, "changefriendmessage",
         [](const std::string& r, const std::string& b) { return Main::m_ChangeFriendMessageWindow->RES_changefriendmessage(r, b); },
         ChangeFriendMessageWindow::kSuccessNumber},
        {"pvp", [] { return static_cast<TextEditPopup*>(Main::m_ChangePvPMessageWindow); },
         ChangePvPMessageWindow::kPanelId, "changepvpmessage",
         [](const std::string& r, const std::string& b) { return Main::m_ChangePvPMessageWindow->RES_changepvpmessage(r, b); },
         ChangePvPMessageWindow::kSuccessNumber},
        {"clan", [] { return static_cast<TextEditPopup*>(Main::m_ChangeClanNoticeWindow); },
         ChangeClanNoticeWindow::kPanelId, "changeclannotice",
         [](const std::string& r, const std::string& b) { return Main::m_ChangeClanNoticeWindow->RES_changeclannotice(r, b); },
         ChangeClanNoticeWindow::kSuccessNumber},
        {"union", [] { return static_cast<TextEditPopup*>(Main::m_ChangeUnionNoticeWindow); },
         ChangeUnionNoticeWindow::kPanelId, "changeunionnotice",
         [](const std::string& r, const std::string& b) { return Main::m_ChangeUnionNoticeWindow->RES_changeunionnotice(r, b); },
         ChangeUnionNoticeWindow::kSuccessNumber},
    };
}

class TextEditPopupTest : public ChatTestScene {
protected:
    // Every edit command gets a bare "9" unless a test installs its own handler, so an edit
    // completes without a success record. The clan index 42 and union index 9 set here are the
    // values the key test expects in the requests.
    TextEditPopupTest() {
        for (const Popup& p : Popups())
            client.server().Handle(p.command, [](const devserver::ServerRequest&) { return devserver::Reply::Answer("9"); });
        client.userData().m_MyClanData.m_ClanIndex = 42;
        client.userData().m_MyUnionData.m_UnionIndex = 9;
    }
    // The popup is opened before the text is set, and the tap goes to the widget at panelId + 2,
    // which submits the edit. A failed ASSERT here leaves only this helper, not the calling test,
    // so callers still check the outcome themselves.
    void TypeAndEdit(const Popup& p, const std::string& typed) {
        p.window()->OpenWindow();
        p.window()->m_Input->SetValue(typed);
        ASSERT_TRUE(client.Tap(p.panelId + 2));
        ASSERT_TRUE(client.StepUntilIdle());
    }
};

TEST_F(TextEditPopupTest, EditSendsTheTypedTextWithThePopupsKeys) {
    // Slot 4 is chosen once, up front. TypeAndEdit later reopens this popup through the base type
    // without an argument, so the expected LevelSlotIndex of 4 also shows that such an open keeps
    // the slot.
    Main::m_ChangePvPMessageWindow->OpenWindow(4);
    struct Expected {
        std::vector<std::pair<std::string, std::string>> keys;
    };
    // The spaces around " hi " must arrive unchanged, so trimming the input would fail here. Only
    // the listed keys are compared; a further key in the request would go unnoticed.
    const std::map<std::string, Expected> expected = {
        {"changefriendmessage", {{{"Message", " hi "}}}},
        {"changepvpmessage", {{{"LevelSlotIndex", "4"}, {"Message", " hi "}}}},
        {"changeclannotice", {{{"ClanIndex", "42"}, {"Message", " hi "}, {"ClanSecurityCode", "0"}}}},
        {"changeunionnotice", {{{"UnionIndex", "9"}, {"Message", " hi "}, {"UnionSecurityCode", "0"}}}},
    };
    for (const Popup& p : Popups()) {
        SCOPED_TRACE(p.name);
        client.server().ClearRequests();
        TypeAndEdit(p, " hi ");
        // Only this popup's command: the popups own separate widgets.
        ASSERT_EQ(client.Requests().size(), 1u);
        const auto sent = Sent(p.command);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Value("UserID"), "me");
        for (const auto& [key, value] : expected.at(p.command).keys) EXPECT_EQ(sent[0].Value(key), value) << key;
        // The "9" answer is not a success, so the popup has to stay open after it.
        EXPECT_TRUE(p.window()->m_isVisible);
    }
}

TEST_F(TextEditPopupTest, EmptyAndBadTextsAreRefused) {
    // The next line takes front() of this list, which is undefined on an empty one, so the test
    // stops here if no bad words are loaded.
    ASSERT_FALSE(CommonFuctions::BadmentList().empty());
    // The added "!" makes the typed text longer than the list entry, so a check for whole-text
    // equality would not be enough to refuse it.
    const std::string bad = CommonFuctions::BadmentList().front() + "!";
    for (const Popup& p : Popups()) {
        SCOPED_TRACE(p.name);
        client.messageBox().m_YesNoWindows.clear();
        // An empty text is dropped without any box, while a bad word gets exactly one. The queue
        // is therefore still empty for the second TypeAndEdit and needs no clearing in between.
        TypeAndEdit(p, "");
        EXPECT_TRUE(Queued().empty());
        TypeAndEdit(p, bad);
        EXPECT_EQ(Queued(), std::vector<std::string>{NumberedMessage::Text(TextEditPopup::kBadWordNumber)});
        // The refused text stays in the input, so the player can correct it instead of typing it
        // again.
        EXPECT_EQ(p.window()->m_Input->value(), bad);
        // A greeting or notice with an answer separator would break every answer it is listed in.
        for (const char* cut : {"Tom&Jerry", "a`b"}) {
            client.messageBox().m_YesNoWindows.clear();
            TypeAndEdit(p, cut);
            EXPECT_EQ(Queued(), std::vector<std::string>{NumberedMessage::Text(TextEditPopup::kBadWordNumber)}) << cut;
        }
    }
    // Checked once after the loop: nothing clears the requests on the way, so this covers each
    // refused text of all four popups.
    EXPECT_TRUE(client.Requests().empty());
}

TEST_F(TextEditPopupTest, AnswersShowSuccessOncePerRecord) {
    for (const Popup& p : Popups()) {
        SCOPED_TRACE(p.name);
        const std::string success = NumberedMessage::Text(p.successNumber);
        // Records end with "&" and their fields are split by "`", so "n1`g1&n2`g2&" holds two
        // records and must queue two success boxes and close the popup. Result "1" with an empty
        // body has no record, hence no box and no closing. Result "0" queues a box with empty
        // text, and "7" queues nothing even though a record came along.
        struct Case {
            std::string result, body, returned;
            std::vector<std::string> boxes;
            bool open;
        };
        const Case cases[] = {
            {"1", "n1`g1&n2`g2&", "1", {success, success}, false},
            {"1", "", "1", {}, true},
            {"0", "", "0", {""}, true},
            {"7", "n`g&", "7", {}, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.result + " " + c.body);
            client.messageBox().m_YesNoWindows.clear();
            // Reopened for every case, because the first one closes the popup and the others
            // expect it to be still open.
            p.window()->OpenWindow();
            EXPECT_EQ(p.answer(c.result, c.body), c.returned);
            EXPECT_EQ(Queued(), c.boxes);
            EXPECT_EQ(p.window()->m_isVisible, c.open);
        }
    }
}

TEST_F(TextEditPopupTest, ATextCorrectedWhileTheFirstIsInFlightIsSentAfterItAndReportedAlone) {
    using namespace std::chrono_literals;
    // The server answers each edit after 300 ms with the text it now holds.
    client.server().Handle("getpvpchairlist", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("9"); });
    // Each command answers with its own record shape: the friend record carries the text in its
    // second field, clan and union in their only field, and the pvp record does not carry it at
    // all. That is why the checks after the loop read back three stored texts and not four.
    const std::map<std::string, std::function<std::vector<std::string>(const std::string&)>> records = {
        {"changefriendmessage", [](const std::string& held) { return std::vector<std::string>{"0", held}; }},
        {"changepvpmessage", [](const std::string&) { return std::vector<std::string>{"seat"}; }},
        {"changeclannotice", [](const std::string& held) { return std::vector<std::string>{held}; }},
        {"changeunionnotice", [](const std::string& held) { return std::vector<std::string>{held}; }},
    };
    for (const Popup& p : Popups()) {
        SCOPED_TRACE(p.name);
        const auto record = records.at(p.command);
        client.server().Handle(p.command, [record](const devserver::ServerRequest& request) {
            return devserver::Reply::Records("1", {record(request.Value("Message"))}).With(devserver::Fault::Delay(300ms));
        });
        client.server().ClearRequests();
        client.messageBox().m_YesNoWindows.clear();
        p.window()->OpenWindow();
        // The three taps are meant to fall within the 300 ms delay of the first answer. "helo"
        // leaves at once, "hello" waits for its answer, and the repeated "hello" adds no request,
        // so the server sees two edits. Stepping a few frames rather than settling keeps the first
        // edit in flight.
        for (const char* typed : {"helo", "hello", "hello"}) {
            p.window()->m_Input->SetValue(typed);
            ASSERT_TRUE(client.Tap(p.panelId + 2));
            client.Step(3);
        }
        ASSERT_TRUE(Settle());
        std::vector<std::string> sent;
        for (const auto& request : Sent(p.command)) sent.push_back(request.Value("Message"));
        EXPECT_EQ(sent, (std::vector<std::string>{"helo", "hello"}));
        // One success, for the text the server holds; the popup closed on it.
        EXPECT_EQ(Boxes(), std::vector<std::string>{NumberedMessage::Text(p.successNumber)});
        client.messageBox().ClickYes();
        EXPECT_FALSE(p.window()->m_isVisible);
    }
    EXPECT_EQ(client.userData().m_UserInfo.m_FriendMessage, "hello");
    EXPECT_EQ(client.userData().m_MyClanData.m_ClanNotice, "hello");
    EXPECT_EQ(client.userData().m_MyUnionData.m_UnionNotice, "hello");
}

TEST_F(TextEditPopupTest, AnOvertakenAnswerIsAppliedSilentlyAndTheNewestAnswerSpeaks) {
    using namespace std::chrono_literals;
    // The first text is taken, the corrected one refused: the server holds the first.
    client.server().Handle("changefriendmessage", [](const devserver::ServerRequest& request) {
        // Only "first" gets a success record, which stores it as the friend message; "second" gets
        // a bare "0". Both answers are delayed so that the second tap comes before the first
        // answer.
        const std::string held = request.Value("Message");
        return (held == "first" ? devserver::Reply::Records("1", {{"0", held}}) : devserver::Reply::Answer("0"))
            .With(devserver::Fault::Delay(300ms));
    });
    Main::m_ChangeFriendMessageWindow->OpenWindow();
    for (const char* typed : {"first", "second"}) {
        Main::m_ChangeFriendMessageWindow->m_Input->SetValue(typed);
        ASSERT_TRUE(client.Tap(ChangeFriendMessageWindow::kPanelId + 2));
        client.Step(3);
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("changefriendmessage").size(), 2u);
    EXPECT_EQ(client.userData().m_UserInfo.m_FriendMessage, "first");
    // Only the refusal of the newest text shows; the popup stays open to try again.
    EXPECT_EQ(Boxes(), std::vector<std::string>{""});
    EXPECT_TRUE(Main::m_ChangeFriendMessageWindow->m_isVisible);
}

TEST_F(TextEditPopupTest, AnAnswerActsOnThePopupStateOfItsOwnRequest) {
    using namespace std::chrono_literals;
    // The popup is reopened for another target (seat 2, another clan) while
    // the edit for the first is on its way, and the player types into it.
    client.server().Handle("getpvpchairlist", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("9"); });
    for (const char* command : {"changepvpmessage", "changeclannotice"})
        client.server().Handle(command, [](const devserver::ServerRequest& request) {
            return devserver::Reply::Records("1", {{request.Value("Message")}}).With(devserver::Fault::Delay(300ms));
        });
    // open(0) picks the first target and open(1) the second: pvp slots 1 and 2, clans 42 and 43.
    // expectTargets then checks that the late answer left the second target's state as it was.
    const struct {
        const char* command;
        std::function<void(int target)> open;
        std::function<void()> expectTargets;
    } cases[] = {
        {"changepvpmessage", [](int target) { Main::m_ChangePvPMessageWindow->OpenWindow(target + 1); },
         [] { EXPECT_EQ(Main::m_ChangePvPMessageWindow->m_LevelSlotIndex, 2); }},
        {"changeclannotice",
         [this](int target) {
             client.userData().m_MyClanData.m_ClanIndex = 42 + target;
             Main::m_ChangeClanNoticeWindow->OpenWindow();
         },
         // The notice went to clan 42: the record of clan 43 keeps its own.
         [this] { EXPECT_EQ(client.userData().m_MyClanData.m_ClanNotice, ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Finds the table row for the command. The empty Popup after the loop only satisfies the
        // return type; its window function would be null, so each command in cases must also be in
        // Popups().
        const Popup popup = [&c] {
            for (const Popup& p : Popups())
                if (std::string(p.command) == c.command) return p;
            return Popup{};
        }();
        client.messageBox().m_YesNoWindows.clear();
        // A box already on screen is clicked away as well as the queue being emptied, so the
        // previous case's success is not counted in this one.
        if (client.messageBox().isShow) client.messageBox().ClickYes();
        c.open(0);
        popup.window()->m_Input->SetValue("first");
        ASSERT_TRUE(client.Tap(popup.panelId + 2));
        client.Step(3);
        c.open(1);
        popup.window()->m_Input->SetValue("second");
        ASSERT_TRUE(Settle());
        // "second" is typed but never submitted, so a single request is right.
        ASSERT_EQ(Sent(c.command).size(), 1u);
        // The first edit is reported; the popup of the second target stays open.
        EXPECT_EQ(Boxes(), std::vector<std::string>{NumberedMessage::Text(popup.successNumber)});
        EXPECT_TRUE(popup.window()->m_isVisible);
        EXPECT_EQ(popup.window()->m_Input->value(), "second");
        c.expectTargets();
        client.server().ClearRequests();
    }
}

TEST_F(TextEditPopupTest, TheFriendGreetingNeedsItsField) {
    client.userData().m_UserInfo.m_FriendMessage = "old";
    EXPECT_EQ(Main::m_ChangeFriendMessageWindow->RES_changefriendmessage("1", "0`new&"), "1");
    EXPECT_EQ(client.userData().m_UserInfo.m_FriendMessage, "new");
    client.messageBox().m_YesNoWindows.clear();
    Main::m_ChangeFriendMessageWindow->OpenWindow();
    // The second record, "0", lacks the greeting field, and that fails the whole answer: the
    // handler returns "0" and not even "newer" from the complete first record is stored. The
    // player sees the same empty box as for a refusal, and the popup stays open.
    EXPECT_EQ(Main::m_ChangeFriendMessageWindow->RES_changefriendmessage("1", "0`newer&0&"), "0");
    EXPECT_EQ(client.userData().m_UserInfo.m_FriendMessage, "new");
    EXPECT_EQ(Boxes(), std::vector<std::string>{""});
    EXPECT_TRUE(Main::m_ChangeFriendMessageWindow->m_isVisible);
}

TEST_F(TextEditPopupTest, ThePvPGreetingTurnsFourIntoItsMessage) {
    Main::m_ChangePvPMessageWindow->OpenWindow(2);
    EXPECT_EQ(Main::m_ChangePvPMessageWindow->m_LevelSlotIndex, 2);
    // Result "4" has a message of its own here, unlike "7" in the shared cases, which shows
    // nothing. The code is still returned unchanged.
    EXPECT_EQ(Main::m_ChangePvPMessageWindow->RES_changepvpmessage("4", ""), "4");
    EXPECT_EQ(Queued(), std::vector<std::string>{NumberedMessage::Text(ChangePvPMessageWindow::kRefusedNumber)});
    EXPECT_TRUE(Main::m_ChangePvPMessageWindow->m_isVisible);
}

TEST_F(TextEditPopupTest, TheCloseButtonClosesOnlyItsPopup) {
    // All four are opened first, so the check on the union popup would catch a close that reaches
    // beyond the clan one.
    for (const Popup& p : Popups()) p.window()->OpenWindow();
    ASSERT_TRUE(client.Tap(ChangeClanNoticeWindow::kPanelId + 3));
    EXPECT_FALSE(Main::m_ChangeClanNoticeWindow->m_isVisible);
    EXPECT_TRUE(Main::m_ChangeUnionNoticeWindow->m_isVisible);
}

}  // namespace
}  // namespace game
