// Every text input of the main scene, found by walking the scene: a text
// carrying an answer separator never reaches the server, and the same input
// with a plain text does (so a row cannot pass by sending nothing at all).
// A text input added to the scene without a row here fails the first test.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activities/CardGameWindow.h"
#include "activities/EventCodeWindow.h"
#include "activities/SideActivityClient.h"
#include "core/CreateNickName.h"
#include "core/LobbyWindowManager.h"
#include "core/LoginWindow.h"
#include "core/UDIDLoginWindow.h"
#include "heroes/SpecialSummonWindow.h"
#include "raids/NewPVPCharSlot.h"
#include "raids/PvPWindow.h"
#include "heroes/SummonOptionStoneGauge.h"
#include "core/Main.h"
#include "core/TypedText.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/SceneObject.h"
#include "social/ChangeClanNoticeWindow.h"
#include "social/ChangeFriendMessageWindow.h"
#include "social/ChangeNickName.h"
#include "social/ChangePvPMessageWindow.h"
#include "social/ChangeUnionNoticeWindow.h"
#include "social/ChatBoard.h"
#include "social/ChatData.h"
#include "social/ClanChatLine.h"
#include "social/Clan_ClanChatting_Window.h"
#include "social/NormalChatting_Window.h"
#include "social/TextEditPopup.h"
#include "social/ClanMessageWindow.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_CreateClan_Window.h"
#include "social/SearchFriendListWindow.h"
#include "social/UnionChatting_Window.h"
#include "ui/Vesk_ID.h"
#include "union/UnionMessageWindow.h"
#include "union/Union_CreateUnion_Window.h"
#include "union/Union_MyUnionInfo_Window.h"
#include "union/Union_UnionList_Window.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

using sidetest::SideActivityClient;

// The union mail popup is the clan one on an id block this far on.
constexpr int kUnionMailShift = UnionMessageWindow::kPanelId - ClanMessageWindow::kPanelId;

// The UI id of the input's object, or of its parent for an input that is
// part of a registered element (a summon gauge's count), or -1.
int InputId(const widgets::TextInput& input) {
    // The climb starts at the input's own object and goes on through all ancestors up to the root,
    // so the nearest id wins over one further up.
    for (const engine::SceneObject* object = &input.gameObject(); object != nullptr; object = object->parent())
        if (const Vesk_ID* id = object->GetComponent<Vesk_ID>()) return id->m_ID;
    // The coverage test looks -1 up like another id, so an input with no id on its way to the root
    // is reported there, and its path tells which one it is.
    return -1;
}

// The object names from the scene root down to the input.
std::string PathOf(const engine::SceneObject& object) {
    // The root has no parent and ends the recursion; each level below it appends "/" and its own
    // name, giving for example "root/window/input".
    const engine::SceneObject* parent = object.parent();
    return parent != nullptr ? PathOf(*parent) + "/" + object.name() : object.name();
}

// Gives pointers into the client's scene, so they are good only while that client lives.
std::vector<widgets::TextInput*> SceneInputs(SideActivityClient& c) {
    return c.h.runtime().sceneRoot().GetComponentsInChildren<widgets::TextInput>(true);
}

// The lookup goes through Main's static id manager and not through a client passed in, so a client
// has to be up when this is called. It finds only an id that sits on the input itself; RowInput
// handles the gauges, whose id sits on the parent.
widgets::TextInput& Input(int id) {
    widgets::TextInput* input = Main::m_Vesk_IDManager->FindInID<widgets::TextInput>(id);
    EXPECT_NE(input, nullptr) << id;
    return *input;
}

// One text input and how to drive it. The separator test runs prepare, steps until idle, clears
// the recorded requests, sets the text, runs submit and steps again. It then judges the outcome
// either by the requests for the command or, when taken is set, by the window's state.
struct Row {
    // The id as InputId reports it, which for a summon gauge is the gauge's id and not one of the
    // input itself.
    int inputId;
    // The request that submit should cause. It is empty in the rows that have taken, where no
    // request is looked up by name.
    const char* command;
    // It must hold no separator itself. Otherwise all three rounds of the test would expect a
    // refusal, and none would show that the input works at all.
    const char* plainText;  // a text the input sends as it is
    // Opens the window and fills every other field with a sendable value.
    std::function<void(SideActivityClient&)> prepare;
    // Runs after the text is set. It does nothing for a gauge, whose count is taken when the value
    // is set.
    std::function<void(SideActivityClient&)> submit;
    // For an input whose text is taken into the window's state rather than
    // sent at once: whether the plain text was taken.
    std::function<bool()> taken = nullptr;
};

// A chat board's row: the board opened, its typed line sent.
Row ChatRow(int blockId, const char* command, ChatBoard* (*board)()) {
    // The board comes as a function and not as a pointer, because the rows are built once and kept
    // while every round has its own client. Calling it inside prepare reads Main's member as it
    // stands in that round.
    return {ChatBoard::Ids::Block(blockId).input, command, "hello",
            [command, board](SideActivityClient& c) {
                // A member of clan 7, in union 3.
                c.h.userData().m_MyClanData.m_ClanIndex = 7;
                // Both indexes are set whichever board is opened, so one prepare serves the
                // normal, clan and union chat alike.
                c.h.userData().m_MyUnionData.m_UnionIndex = 3;
                c.Answer(command, "1");
                board()->OpenWindow();
            },
            [blockId](SideActivityClient& c) { c.h.Tap(ChatBoard::Ids::Block(blockId).sendButton); }};
}

// A greeting or notice popup's row: the popup opened, its edit button tapped.
Row PopupRow(int panelId, const char* command, void (*open)()) {
    // A plain function pointer accepts only lambdas that capture nothing. An argument such as the
    // 2 of the PvP popup is therefore written inside the lambda, which keeps one signature for all
    // the popups.
    return {TextEditPopup::Ids::Block(panelId).input, command, "hello",
            [command, open](SideActivityClient& c) {
                c.Answer(command, "0");
                open();
            },
            [panelId](SideActivityClient& c) { c.h.Tap(TextEditPopup::Ids::Block(panelId).editButton); }};
}

// The mail popup's rows (the clan one and its union twin on their own block).
Row MailRow(ClanMessageWindow* (*window)(), int inputId, int otherInputId, const char* plain, const char* other,
            int sendButtonId) {
    // The popup has two text inputs, so each row tests one and fills the other: "hello" is tried
    // with 25 jewels beside it, then "25" with "hello" as the message. The union lambdas spell out
    // their return type because the function pointer needs exactly ClanMessageWindow*, and a
    // deduced UnionMessageWindow* would not convert.
    return {inputId, "sendmail", plain,
            [window, otherInputId, other](SideActivityClient& c) {
                FriendData to;
                to.m_UserID = "pal";
                to.m_UserName = "Pal";
                window()->OpenWindow(to);
                // The other field is filled once the popup is open, so nothing that opening does
                // to the fields can undo it. With a sendable value here, a refusal can only be due
                // to the input under test.
                Input(otherInputId).SetValue(other);
                c.Answer("sendmail", "1");
            },
            [sendButtonId](SideActivityClient& c) { c.h.Tap(sendButtonId); }};
}

// The first call may come before there is a client, as in the separator test, which calls this in
// its loop header. Building a row therefore uses only ids and texts, and everything reached
// through Main's members stays inside the lambdas, which run later.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {ChangeNickName::kNameInputId, "changenickname", "Tom",
         [](SideActivityClient& c) {
             c.h.userData().m_JewelController->SetValue(1000);
             Main::m_ChangeNickName->OpenWindow();
             c.Answer("changenickname", "9");
         },
         [](SideActivityClient& c) { c.h.Tap(ChangeNickName::kOKButtonId); }},
        {CreateNickName::kNameInputId, "createnickname", "Tom",
         [](SideActivityClient& c) {
             Main::m_CreateNickName->OpenWindow();
             // The window's second input is emptied, so the name alone decides whether the request
             // goes out.
             Input(CreateNickName::kRecommandInputId).SetValue("");
             c.Answer("createnickname", "2");
         },
         [](SideActivityClient& c) { c.h.Tap(CreateNickName::kOKButtonId); }},
        {CreateNickName::kRecommandInputId, "createnickname", "AB12",
         [](SideActivityClient& c) {
             Main::m_CreateNickName->OpenWindow();
             // The same window, command and button as in the row before, with the two inputs'
             // parts swapped: the name is a plain "Tom", and a refusal comes from the text typed
             // into the other field.
             Input(CreateNickName::kNameInputId).SetValue("Tom");
             c.Answer("createnickname", "2");
         },
         [](SideActivityClient& c) { c.h.Tap(CreateNickName::kOKButtonId); }},
        {Clan_CreateClan_Window::kClanNameInputId, "createclan", "Knights",
         [](SideActivityClient& c) {
             Main::m_Clan_CreateClan_Window->OpenWindow();
             c.Answer("createclan", "4");
         },
         [](SideActivityClient& c) { c.h.Tap(Clan_CreateClan_Window::kCreateButtonId); }},
        {Union_CreateUnion_Window::kUnionNameInputId, "createunion", "Dawn",
         [](SideActivityClient& c) {
             Main::m_Union_CreateUnion_Window->OpenWindow();
             c.Answer("createunion", "0");
         },
         [](SideActivityClient& c) { c.h.Tap(Union_CreateUnion_Window::kCreateButtonId); }},
        {Clan_ClanList_Window::kSearchInputId, "searchclanlist", "Knights",
         [](SideActivityClient& c) {
             // The list command is answered too, and before the window opens, though the row
             // checks only the search. Requests made by the opening are over and cleared before
             // the text is typed.
             c.Answer("getclanlist", "-2");
             c.Answer("searchclanlist", "-2");
             Main::m_Clan_ClanList_Window->OpenWindow();
         },
         [](SideActivityClient& c) { c.h.Tap(Clan_ClanList_Window::kSearchButtonId); }},
        {Union_UnionList_Window::kSearchInputId, "searchunionlist", "Dawn",
         [](SideActivityClient& c) {
             c.Answer("getunionlist", "-2");
             c.Answer("searchunionlist", "-2");
             Main::m_Union_UnionList_Window->OpenWindow();
         },
         [](SideActivityClient& c) { c.h.Tap(Union_UnionList_Window::kSearchButtonId); }},
        {SearchFriendListWindow::kNameInputId, "searchfriend", "Pal",
         [](SideActivityClient& c) {
             Main::m_SearchFriendListWindow->OpenWindow();
             c.Answer("searchfriend", "1");
         },
         [](SideActivityClient& c) { c.h.Tap(SearchFriendListWindow::kSearchButtonId); }},
        MailRow([] { return Main::m_ClanMessageWindow; }, ClanMessageWindow::kMessageInputId,
                ClanMessageWindow::kJewelInputId, "hello", "25", ClanMessageWindow::kSendButtonId),
        MailRow([] { return Main::m_ClanMessageWindow; }, ClanMessageWindow::kJewelInputId,
                ClanMessageWindow::kMessageInputId, "25", "hello", ClanMessageWindow::kSendButtonId),
        MailRow([]() -> ClanMessageWindow* { return Main::m_UnionMessageWindow; },
                ClanMessageWindow::kMessageInputId + kUnionMailShift, ClanMessageWindow::kJewelInputId + kUnionMailShift,
                "hello", "25", ClanMessageWindow::kSendButtonId + kUnionMailShift),
        MailRow([]() -> ClanMessageWindow* { return Main::m_UnionMessageWindow; },
                ClanMessageWindow::kJewelInputId + kUnionMailShift, ClanMessageWindow::kMessageInputId + kUnionMailShift,
                "25", "hello", ClanMessageWindow::kSendButtonId + kUnionMailShift),
        ChatRow(NormalChatting_Window::kBlockId, "addnormalchat", []() -> ChatBoard* { return Main::m_NormalChatting_Window; }),
        ChatRow(Clan_ClanChatting_Window::kBlockId, "addclanchat",
                []() -> ChatBoard* { return Main::m_Clan_ClanChatting_Window; }),
        ChatRow(UnionChatting_Window::kBlockId, "addunionchat",
                []() -> ChatBoard* { return Main::m_UnionChatting_Window; }),
        PopupRow(ChangeFriendMessageWindow::kPanelId, "changefriendmessage",
                 [] { Main::m_ChangeFriendMessageWindow->OpenWindow(); }),
        PopupRow(ChangePvPMessageWindow::kPanelId, "changepvpmessage", [] { Main::m_ChangePvPMessageWindow->OpenWindow(2); }),
        PopupRow(ChangeClanNoticeWindow::kPanelId, "changeclannotice", [] { Main::m_ChangeClanNoticeWindow->OpenWindow(); }),
        PopupRow(ChangeUnionNoticeWindow::kPanelId, "changeunionnotice",
                 [] { Main::m_ChangeUnionNoticeWindow->OpenWindow(); }),
        // The channel is taken into the board and sent with its next line.
        {NormalChatting_Window::kChannelInputId, "", "3", [](SideActivityClient&) { Main::m_NormalChatting_Window->OpenWindow(); },
         [](SideActivityClient&) { Input(NormalChatting_Window::kChannelInputId).Submit(); },
         [] { return Main::m_NormalChatting_Window->m_Channel == 3; }},
        // The typed id of the developer sign-in comes back in the login answer.
        {UDIDLoginWindow::kNameInputId, "", "dev-7", [](SideActivityClient&) { Main::m_UDIDLoginWindow->OpenWindow(); },
         [](SideActivityClient& c) { c.h.Tap(UDIDLoginWindow::kOKButtonId); },
         [] { return Main::m_LoginWindow->m_GoogleID == "dev-7"; }},
        {CardGameWindow::kBetInputId, "trycardgame", "5000",
         [](SideActivityClient& c) {
             // The gold covers the bet of 5000 that the test types afterwards, so a missing
             // request is not due to a lack of gold.
             SideActivityClient::Gold().SetValue(100000);
             Main::m_CardGameWindow->OpenWindow();
             c.Answer("trycardgame", "0");
         },
         [](SideActivityClient& c) { c.h.Tap(CardGameWindow::kFirstCardId); }},
        {EventCodeWindow::kCodeInputId, "geteventruby", "quillmoth",
         [](SideActivityClient& c) {
             Main::m_EventCodeWindow->OpenWindow();
             c.Answer("geteventruby", "0");
         },
         [](SideActivityClient& c) { c.h.Tap(EventCodeWindow::kOKButtonId); }},
    };
    // A second static list: the rows above are copied once and one row per gauge is added. Gauge
    // ids run on from kFirstGaugeId, so gauge 2 has kFirstGaugeId + 2, and RowInput relies on that
    // to get back to the slot. The lambda can use rows without a capture because it is static.
    static const std::vector<Row> withGauges = [] {
        std::vector<Row> all = rows;
        // A summon gauge's count is taken into the gauge, which the summon sends as a number.
        for (int g = 0; g < SpecialSummonWindow::kGauges; ++g)
            all.push_back({SpecialSummonWindow::kFirstGaugeId + g, "", "3",
                           [](SideActivityClient&) { Main::m_SpecialSummonWindow->InitGUI(); },
                           [](SideActivityClient&) {},
                           [g] { return Main::m_SpecialSummonWindow->m_SummonOptionStoneGaugeSlot[g]->m_CurUseCnt == 3; }});
        return all;
    }();
    return withGauges;
}

// Whether a field of a request carries an answer separator.
bool AnyRequestCarriesASeparator(SideActivityClient& c) {
    // Looks at every command and not just the row's own, so a separator that slips out in some
    // other request is caught as well. Fields without a value are passed over.
    for (const devserver::ServerRequest& request : c.h.Requests())
        for (const auto& [key, value] : request.fields())
            if (value && TypedText::HasAnswerSeparator(*value)) return true;
    return false;
}

// A field counts when it contains the text, not only when it equals it, so "hello" would also be
// found inside a longer value. Only requests for the given command are searched.
bool SentWithText(SideActivityClient& c, const char* command, const std::string& text) {
    for (const devserver::ServerRequest& request : c.RequestsFor(command))
        for (const auto& [key, value] : request.fields())
            if (value && value->find(text) != std::string::npos) return true;
    return false;
}

// Turns a row's id back into its input. An id from kFirstGaugeId up to, but not including,
// kFirstGaugeId + kGauges belongs to a gauge, and its distance from the first is the slot's index.
// The input is then taken from the slot, since the id is on the gauge and a search by id for a
// text input would not lead to it.
widgets::TextInput& RowInput(const Row& row) {
    if (row.inputId >= SpecialSummonWindow::kFirstGaugeId &&
        row.inputId < SpecialSummonWindow::kFirstGaugeId + SpecialSummonWindow::kGauges)
        return *Main::m_SpecialSummonWindow
                    ->m_SummonOptionStoneGaugeSlot[static_cast<std::size_t>(row.inputId - SpecialSummonWindow::kFirstGaugeId)]
                    ->m_CurUseCntInput;
    return Input(row.inputId);
}

// Checks one direction only: an input without a row fails, while a row whose input is gone does
// not fail here. Inputs that share an id, their own or an ancestor's, are covered by a single row.
// The scene is walked before the test opens a window.
TEST(TypedText_SceneTest, EveryTextInputOfTheSceneHasARow) {
    SideActivityClient c;
    std::set<int> covered;
    for (const Row& row : Rows()) covered.insert(row.inputId);
    const std::vector<widgets::TextInput*> inputs = SceneInputs(c);
    // With no inputs found, the loop below would check nothing and the test would pass.
    EXPECT_FALSE(inputs.empty());
    for (widgets::TextInput* input : inputs)
        EXPECT_TRUE(covered.count(InputId(*input)) == 1)
            << "text input " << InputId(*input) << " at " << PathOf(input->gameObject())
            << " is not checked for the typed-text rule";
}

// Each row is tried with three texts, for example "hello&1", "hello`1" and "hello". The first two
// must leave no trace, and the last must arrive; without it a row whose button does nothing would
// pass.
TEST(TypedText_SceneTest, ASeparatorInAnyTypedTextSendsNothingAndAPlainTextIsSent) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(std::string(row.command) + " / input " + std::to_string(row.inputId));
        for (const std::string& typed : {std::string(row.plainText) + "&1", std::string(row.plainText) + "`1",
                                        std::string(row.plainText)}) {
            // A new client for every text, so that a request in flight or a value taken in one
            // round cannot decide the next.
            SideActivityClient c;
            row.prepare(c);
            // An ASSERT leaves the whole test, so the rows after a failing one are not run.
            // Clearing has to wait until the client is idle, or a late request from the opening
            // would be counted as the submit's.
            ASSERT_TRUE(c.h.StepUntilIdle());
            c.h.server().ClearRequests();
            RowInput(row).SetValue(typed);
            row.submit(c);
            ASSERT_TRUE(c.h.StepUntilIdle());
            // IsSendable picks the expected outcome, not the position in the list: "hello" has to
            // be sent or taken, while a text it refuses has to cause neither.
            if (TypedText::IsSendable(typed)) {
                EXPECT_TRUE(row.taken ? row.taken() : SentWithText(c, row.command, typed)) << typed;
            } else {
                EXPECT_FALSE(AnyRequestCarriesASeparator(c)) << typed;
                if (row.taken) {
                    // A gauge that read "3&1" only up to the separator would hold 3 and fail here,
                    // although no separator was sent.
                    EXPECT_FALSE(row.taken()) << typed;
                } else {
                    // Stricter than the check for separators: a window that cut "hello&1" down to
                    // "hello" and sent that would pass the former but fails here.
                    EXPECT_TRUE(c.RequestsFor(row.command).empty()) << typed;
                }
            }
        }
    }
}

// Text other players typed, shown where the player reads it: the label shows
// the markup as typed instead of obeying it.
TEST(TypedText_ShownTest, PlayerTextIsShownAsTypedInEveryLabelThatShowsIt) {
    // Holds a colour tag, its end tag and a bold tag. A label that obeyed them would show just
    // "Eve", so one comparison with the full text covers all three.
    const std::string typed = "[ff0000]Eve[-][b]";
    // The lambdas hold the typed text by reference, which works because it is declared before the
    // cases and outlives them.
    struct Case {
        const char* label;
        std::function<widgets::Label*(SideActivityClient&)> show;  // shows the typed text, returns its label
        std::string shown;
    };
    const Case cases[] = {
        {"chat line of another client",
         [&typed](SideActivityClient& c) -> widgets::Label* {
             // With no chat line in the scene the case returns null and fails at the ASSERT below,
             // rather than reading the first element of an empty list.
             std::vector<ClanChatLine*> lines = c.h.runtime().sceneRoot().GetComponentsInChildren<ClanChatLine>(true);
             if (lines.empty()) return nullptr;
             auto chat = std::make_shared<ChatData>();
             // The line mixes markup that must work with markup that must not: the leading colour
             // tag and its [-] vanish from the shown text, while the same kinds of tag in the
             // player's part stay. The expected text is therefore the prefix without its tags,
             // followed by the typed text unchanged.
             chat->m_Message = "[F06EAA][길드][-] [Eve] " + typed;
             lines[0]->SetData(chat);
             return lines[0]->m_MessageLabel;
         },
         "[길드] [Eve] " + typed},
        {"own nickname in the lobby",
         [&typed](SideActivityClient& c) {
             // The test sets the data and lets the window fill the label itself, so the way from
             // the data to the label is what gets checked.
             c.h.userData().m_UserInfo.m_NickName = typed;
             Main::m_LobbyWindowManager->UpdateUserInfo();
             return Main::m_LobbyWindowManager->m_UserNickNameLabel;
         },
         typed},
        {"PvP seat greeting",
         [&typed](SideActivityClient&) {
             Main::m_PvPWindow->InitGUI();
             FriendData holder;
             holder.m_UserID = "holder-0";
             holder.m_FriendMessage = typed;
             NewPVPCharSlot* seat = Main::m_PvPWindow->m_NewPVPCharSlot[0];
             seat->SetData(holder, CharInvenData());
             return seat->m_MessageLabel;
         },
         typed},
        {"union notice",
         [&typed](SideActivityClient& c) {
             // The index is set along with the notice, so the window is refreshed for a client
             // that is in a union.
             c.h.userData().m_MyUnionData.m_UnionIndex = 9;
             c.h.userData().m_MyUnionData.m_UnionNotice = typed;
             Main::m_Union_MyUnionInfo_Window->InitGUI();
             Main::m_Union_MyUnionInfo_Window->UpdateWindow();
             return Main::m_Union_MyUnionInfo_Window->m_GroupNoticeLabel;
         },
         typed},
        {"union master's nickname",
         [&typed](SideActivityClient& c) {
             c.h.userData().m_MyUnionData.m_UnionIndex = 9;
             c.h.userData().m_MyUnionData.m_MasterUserNickName = typed;
             Main::m_Union_MyUnionInfo_Window->InitGUI();
             Main::m_Union_MyUnionInfo_Window->UpdateWindow();
             return Main::m_Union_MyUnionInfo_Window->m_GroupMasterNickNameLabel;
         },
         typed},
    };
    for (const Case& shownCase : cases) {
        SCOPED_TRACE(shownCase.label);
        // The returned label belongs to this client's scene, so it is read before the client ends
        // with this pass of the loop.
        SideActivityClient c;
        widgets::Label* label = shownCase.show(c);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->PlainText(), shownCase.shown);
    }
}

}  // namespace
}  // namespace game
