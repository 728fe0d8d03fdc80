// The guarded controls of the union screen, its creation popup and its mail
// popup, as rows of the one intent table.  Every answer is "2" (ignored), so a
// tap never changes what the next tap acts on.

#include <string>

#include "core/IntentRows.h"
#include "social/ClanListSlot.h"
#include "text/Format.h"
#include "union/UnionListSlot.h"
#include "union/UnionMessageWindow.h"
#include "union/UnionWindow.h"
#include "union/Union_CreateUnion_Window.h"
#include "union/Union_Member_Window.h"
#include "union/Union_MyUnionInfo_Window.h"
#include "union/Union_UnionList_Window.h"
#include "union/Union_UnionMaster_Window.h"
#include "widgets/PooledList.h"
#include "widgets/TextInput.h"

namespace game::intenttest {

namespace {

// The union, clan and list indexes in this table are all different (9, 77, 81 and 82, 21 and 22),
// so a lookup or a request value can match just one of them. The reopened tab also uses 10, which
// is kUnion plus one.
constexpr int kUnion = 9;
// The clan lists carry this clan beside 81 and 82, so it must stay outside those two indexes;
// otherwise a tap aimed at a target could land on the player's own row.
constexpr int kOwnClan = 77;
// The two clans of the member and join-request lists, the two unions of the union list.
constexpr int kFirstClan = 81;
// The list rows are 21 and 22, apart from union 9, so a join request can't be mistaken for one
// about the player's own union.
constexpr int kFirstUnion = 21;
constexpr double kServerTime = 1000000.0;

// The player masters clan 77; `inUnion`: the clan is in union 9, mastered by the player.
void PlaceThePlayer(SideActivityClient& c, bool inUnion) {
    // The link is held twice, in the clan record and in the union record, and both are written
    // together here. With no union both indexes are -1 and the master id is empty, so the player
    // is not taken for the master of a union.
    UserData& user = c.h.userData();
    user.m_MyClanData.m_ClanIndex = kOwnClan;
    user.m_MyClanData.m_ClanName = "Wolves";
    user.m_MyClanData.m_MasterUserID = user.m_UserInfo.m_ID;
    user.m_MyClanData.m_UnionIndex = inUnion ? kUnion : -1;
    user.m_MyClanData.m_UnionName = inUnion ? "North" : "";
    user.m_MyUnionData.m_UnionIndex = inUnion ? kUnion : -1;
    user.m_MyUnionData.m_UnionName = inUnion ? "North" : "";
    user.m_MyUnionData.m_UnionSecurityCode = 4321;
    user.m_MyUnionData.m_MasterUserID = inUnion ? user.m_UserInfo.m_ID : "";
    // Donating needs 10,000 gold; this amount leaves the donation rows well above that limit, so
    // their taps reach the server instead of ending in a message.
    SideActivityClient::Gold().SetValue(1000000);
    // The lists' masters are seen at this time, within the day the lists keep.
    Main::m_ServerTime = kServerTime;
}

// Every command a tap of these rows sends is answered "2", which changes nothing.
void AnswerIgnored(SideActivityClient& c) {
    // A setup that wants real rows has to put its "1" answer in after this call, because this loop
    // sets the list commands to "2" as well.
    for (const char* command :
         {"myunioninfo", "uniongibu", "getunionreward", "leaveunion", "getunionlist", "searchunionlist",
          "addwantunionmember", "getunionmemberlist", "removeunionmember", "getunionwantjoinlist", "addunionmember",
          "removewantunionmember", "removewantunionmemberall", "createunion", "sendmail"})
        c.AnswerBody(command, "2", "");
}

// The union screen open on its first tab, the screen's own fetches answered.
void OpenUnionScreen(SideActivityClient& c, bool inUnion) {
    // The records come first, then the answers, then the opening: the window reads the clan and
    // union link as it opens, and its first fetch needs an answer waiting. Since that answer is
    // "2", the records placed here stay as they are.
    PlaceThePlayer(c, inUnion);
    AnswerIgnored(c);
    Main::m_UnionWindow->OpenWindow();
    c.h.StepUntilIdle();
}

// Lets pending work run out before the request log is emptied. In the other order, a request still
// on its way from the setup would be counted with those of the tap.
void Settle(SideActivityClient& c) {
    c.h.StepUntilIdle();
    c.h.server().ClearRequests();
}

// A row of the clan lists: clan `index`, its master seen just now.
std::string ClanRow(int index) {
    // A backtick parts the fields and "&" ends the record, so rows can simply be joined.
    // ClanRow(81) starts "81`Clan81`2026-01-02" and carries 1000000 as the time its master was
    // seen, which equals the server time and gives an age of zero.
    return text::Format("{0}`Clan{0}`2026-01-02`3`40`4`{1}`Master{0}`-1`-1`&", index,
                        static_cast<long long>(kServerTime));
}

// Opens the clan tab with the two clans (and the player's own) in its list.
void OpenClanTab(SideActivityClient& c, int tab, const char* listCommand) {
    // OpenUnionScreen resets the list command to "2", so the rows are installed after it and
    // before the tap that fetches them.
    OpenUnionScreen(c, true);
    c.AnswerBody(listCommand, "1", ClanRow(kOwnClan) + ClanRow(kFirstClan) + ClanRow(kFirstClan + 1));
    c.h.Tap(UnionWindow::kFirstTabId + tab);
    Settle(c);
}

// Finds the row by the clan it shows, not by its place in the list, so the sort order of the tab
// doesn't matter. Gives null when no row shows the clan; callers then tap nothing.
ClanListSlot* ClanRowOf(UnionClanListTab& tab, int clanIndex) {
    const widgets::PooledList& pool = tab.m_Rows.pool();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // A pool keeps rows that are not on show, and such a row may still hold the clan of an
        // earlier fill.
        if (!pool.isInUse(i)) continue;
        auto* slot = pool.row(i)->GetComponent<ClanListSlot>();
        if (slot != nullptr && slot->m_pClanData.m_ClanIndex == clanIndex) return slot;
    }
    return nullptr;
}

// The same search as ClanRowOf, on the one union list window and by union index. It also skips
// pooled rows that are not in use and gives null when the union is not listed.
UnionListSlot* UnionRowOf(int unionIndex) {
    const widgets::PooledList& pool = Main::m_Union_UnionList_Window->m_Rows.pool();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (!pool.isInUse(i)) continue;
        auto* slot = pool.row(i)->GetComponent<UnionListSlot>();
        if (slot != nullptr && slot->m_pUnionData.m_UnionIndex == unionIndex) return slot;
    }
    return nullptr;
}

// The buttons of this tab are numbered from its main panel id, so an offset from GroupInfoTab
// becomes a full widget id here.
int MyUnionButton(int offset) { return Union_MyUnionInfo_Window::kMainPanelId + offset; }

void TapDonate(SideActivityClient& c) { c.h.Tap(MyUnionButton(GroupInfoTab::kGibuButton)); }
void TapReward(SideActivityClient& c) { c.h.Tap(MyUnionButton(GroupInfoTab::kRewardButton)); }
// Leaving asks first; the Yes of the box sends the request.
void TapLeave(SideActivityClient& c) {
    c.h.Tap(Union_MyUnionInfo_Window::kLeaveButtonId);
    // The box needs a step after the tap before it is on show. Without it the check below would
    // find no box and the leave request would not be sent.
    c.h.Step();
    if (c.h.messageBox().isShow) c.h.messageBox().ClickYes();
}

// The text goes in before the tap because the button's handler reads the input at that moment. If
// the input is not found, the tap still happens with nothing typed.
void TypeAndTap(SideActivityClient& c, int inputId, const std::string& typed, int buttonId) {
    if (auto* input = c.Find<widgets::TextInput>(inputId)) input->SetValue(typed);
    c.h.Tap(buttonId);
}

// Indexed by target, so a target must be 0 or 1. The two texts differ so that the request shows
// which tap it came from.
const char* const kUnionNames[] = {"North", "South"};
const char* const kMailTexts[] = {"hello", "hullo"};

}  // namespace

// A row gives its title, the command sent for target 0, a setup, and a tap that takes the target.
// After these comes the request field in which targets 0 and 1 differ; where the two targets send
// different commands, that field is empty and the command of target 1 follows.
std::vector<IntentRow> UnionIntentRows() {
    const auto openMyUnion = [](SideActivityClient& c) {
        OpenUnionScreen(c, true);
        Settle(c);
    };
    const auto openUnionList = [](SideActivityClient& c) {
        // The player is placed without a union here, unlike in openMyUnion, since these rows
        // search for unions and ask to join them.
        OpenUnionScreen(c, false);
        std::string body;
        for (int k = 0; k < 2; ++k)
            body += text::Format("{0}`Union{0}`2026-01-02`2`40`3`{1}`Boss{0}&", kFirstUnion + k,
                                 static_cast<long long>(kServerTime));
        c.AnswerBody("getunionlist", "1", body);
        c.h.Tap(UnionWindow::kFirstTabId + UnionWindow::kUnionListTab);
        Settle(c);
        // Put back to "2" after the rows have arrived, so that a fetch sent by the row under test
        // leaves unions 21 and 22 in the list.
        c.AnswerBody("getunionlist", "2", "");
    };
    const auto openJoinRequests = [](SideActivityClient& c) {
        OpenClanTab(c, GroupBoardWindow::kMasterTab, "getunionwantjoinlist");
    };
    // Target 0 accepts clan 81 and target 1 clan 82. The next row but one copies this lambda by
    // value, because the returned rows outlive this function.
    const auto accept = [](SideActivityClient&, int target) {
        if (ClanListSlot* row = ClanRowOf(*Main::m_Union_UnionMaster_Window, kFirstClan + target))
            row->ClickJoinUnionConfirm();
    };
    return {
        {"my union: donate, then the daily reward", "uniongibu", openMyUnion,
         [](SideActivityClient& c, int target) { target == 0 ? TapDonate(c) : TapReward(c); }, "", "getunionreward"},
        {"my union: the daily reward, then leaving", "getunionreward", openMyUnion,
         [](SideActivityClient& c, int target) { target == 0 ? TapReward(c) : TapLeave(c); }, "", "leaveunion"},
        {"my union: leaving, then a donation", "leaveunion", openMyUnion,
         [](SideActivityClient& c, int target) { target == 0 ? TapLeave(c) : TapDonate(c); }, "", "uniongibu"},
        // The tab opened again for another union (the one the clan's link now names).
        {"my union: the tab reopened", "myunioninfo", openMyUnion,
         [](SideActivityClient& c, int target) {
             // Both records are moved together, so the request names the same union whichever of
             // them it is read from: 9 for target 0, 10 for target 1.
             c.h.userData().m_MyClanData.m_UnionIndex = kUnion + target;
             c.h.userData().m_MyUnionData.m_UnionIndex = kUnion + target;
             c.h.Tap(UnionWindow::kFirstTabId + UnionWindow::kMyUnionTab);
         },
         "UnionIndex"},
        {"union list: the tab opened, then a search", "getunionlist", openUnionList,
         [](SideActivityClient& c, int target) {
             // The tab is open already; tapping it again is what sends the list fetch.
             if (target == 0) {
                 c.h.Tap(UnionWindow::kFirstTabId + UnionWindow::kUnionListTab);
             } else {
                 TypeAndTap(c, Union_UnionList_Window::kSearchInputId, "North",
                            Union_UnionList_Window::kSearchButtonId);
             }
         },
         "", "searchunionlist"},
        {"union list: search", "searchunionlist", openUnionList,
         [](SideActivityClient& c, int target) {
             TypeAndTap(c, Union_UnionList_Window::kSearchInputId, kUnionNames[target],
                        Union_UnionList_Window::kSearchButtonId);
         },
         "UnionName"},
        {"union list: a row's join button", "addwantunionmember", openUnionList,
         [](SideActivityClient&, int target) {
             if (UnionListSlot* row = UnionRowOf(kFirstUnion + target)) row->ClickRegUnion();
         },
         "WantUnionIndex"},
        // The list fetch each of the two tabs sends as it opens.
        {"member clans tab, then join-request tab: the list fetch", "getunionmemberlist", openMyUnion,
         [](SideActivityClient& c, int target) {
             c.h.Tap(UnionWindow::kFirstTabId + (target == 0 ? GroupBoardWindow::kMemberTab : GroupBoardWindow::kMasterTab));
         },
         "", "getunionwantjoinlist"},
        {"join-request tab, then member clans tab: the list fetch", "getunionwantjoinlist", openMyUnion,
         [](SideActivityClient& c, int target) {
             // The previous row with its targets swapped, so both orders of the two fetches are
             // covered. The setup leaves the screen on its first tab, so neither list has been
             // fetched yet.
             c.h.Tap(UnionWindow::kFirstTabId + (target == 0 ? GroupBoardWindow::kMasterTab : GroupBoardWindow::kMemberTab));
         },
         "", "getunionmemberlist"},
        {"member clans: a row's expel button", "removeunionmember",
         [](SideActivityClient& c) { OpenClanTab(c, GroupBoardWindow::kMemberTab, "getunionmemberlist"); },
         [](SideActivityClient&, int target) {
             if (ClanListSlot* row = ClanRowOf(*Main::m_Union_Member_Window, kFirstClan + target)) row->ClickBanClan();
         },
         "RemoveClanIndex"},
        {"join requests: a row's accept button", "addunionmember", openJoinRequests, accept, "AddMemberID"},
        {"join requests: reject all, then an accept", "removewantunionmemberall", openJoinRequests,
         [accept](SideActivityClient& c, int target) {
             if (target == 0) {
                 c.h.Tap(Union_UnionMaster_Window::kRemoveAllButtonId);
             } else {
                 // The accept goes to the first listed clan, 81, whose row is still there because
                 // the reject-all is answered "2".
                 accept(c, 0);
             }
         },
         "", "addunionmember"},
        // No control of the game rejects a single request; its task is run as a row's would be.
        {"join requests: reject one", "removewantunionmember", openJoinRequests,
         [](SideActivityClient&, int target) {
             Union_UnionMaster_Window& tab = *Main::m_Union_UnionMaster_Window;
             // The task is started on the tab itself, as its owner, and the clan index travels as
             // text: "81" or "82".
             tab.StartTask(tab.REQ_removewantunionmember(std::to_string(kFirstClan + target)));
         },
         "RemoveWantMemberID"},
        {"union creation: the create button", "createunion",
         [](SideActivityClient& c) {
             OpenUnionScreen(c, false);
             Main::m_Union_CreateUnion_Window->OpenWindow();
             Settle(c);
         },
         [](SideActivityClient& c, int target) {
             TypeAndTap(c, Union_CreateUnion_Window::kUnionNameInputId, kUnionNames[target],
                        Union_CreateUnion_Window::kCreateButtonId);
         },
         "UnionName"},
        {"union mail: the send button", "sendmail",
         [](SideActivityClient& c) {
             // The popup opens without the union screen, so the answers OpenUnionScreen would have
             // installed are set here.
             AnswerIgnored(c);
             FriendData to;
             to.m_UserID = "pal";
             to.m_UserName = "Pal";
             Main::m_UnionMessageWindow->OpenWindow(to);
             Settle(c);
         },
         [](SideActivityClient& c, int target) {
             TypeAndTap(c, UnionMessageWindow::kMessageInputId, kMailTexts[target], UnionMessageWindow::kSendButtonId);
         },
         "Message"},
    };
}

}  // namespace game::intenttest
