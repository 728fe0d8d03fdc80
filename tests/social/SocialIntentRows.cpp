// The guarded controls of the friend, mail and clan windows, as rows of the
// one intent table: the friend cards, the friend search, the incoming
// requests, the mail box, the clan tabs, the clan mail and the clan creation.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/IntentRows.h"
#include "core/LobbyWindowManager.h"
#include "data/GameTableManager.h"
#include "social/ClanData.h"
#include "social/ClanListSlot.h"
#include "social/ClanMemberListSlot.h"
#include "social/ClanMessageWindow.h"
#include "social/ClanWindow.h"
#include "social/ClanWantMemberListSlot.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_CreateClan_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/FriendData.h"
#include "social/FriendListSlot.h"
#include "social/FriendListWindow.h"
#include "social/FriendManager.h"
#include "social/MailBoxListSlot.h"
#include "social/MailBoxWindow.h"
#include "social/OtherFriendListWindow.h"
#include "social/OtherFriendManager.h"
#include "social/SearchFriendListWindow.h"
#include "ui/PooledRowList.h"
#include "widgets/TextInput.h"

namespace game::intenttest {
namespace {

// The two players, clans and texts the taps act on.
const char* const kPlayers[] = {"pal-a", "pal-b"};
// Indexed by the tap's target, 0 or 1, in the same way as kPlayers.
const int kClans[] = {11, 12};

// The target has to be 0 or 1. The hero flag matters because the request and search windows draw
// no card for a player whose summary was not sent.
FriendData Player(int target) {
    FriendData player;
    player.m_UserID = kPlayers[target];
    player.m_UserName = std::string("nick-") + kPlayers[target];
    player.m_strChar4Infos = "11,100,0,1|";
    player.m_HasChar4Infos = true;
    return player;
}

// The shown row of that place in a pooled list.
template <class Slot>
Slot* ShownRow(const PooledRowList& list, int place) {
    // Counts only the rows in use, so a place is a position on screen and not a pool index. With
    // pool rows 0 and 2 in use, place 1 is pool row 2. A place past the last shown row gives null,
    // so a set-up has to draw every row its taps name.
    int shown = 0;
    for (std::size_t i = 0; i < list.pool().size(); ++i) {
        if (!list.pool().isInUse(i)) continue;
        engine::SceneObject* row = list.pool().row(i);
        if (shown++ == place) return row != nullptr ? row->GetComponent<Slot>() : nullptr;
    }
    return nullptr;
}

// Answers that change nothing, so the windows keep both targets.
void AnswerUnchanged(SideActivityClient& c, std::initializer_list<const char*> commands) {
    for (const char* command : commands) c.Answer(command, "2");
}

// Answers "1" with one record that names the target the request named (its
// value of the key), as the server does: the fields before and after it.
void AnswerNaming(SideActivityClient& c, const char* command, const char* key, std::vector<std::string> before,
                  std::vector<std::string> after = {}) {
    // The lambda runs after this function has returned, so it holds copies of the two lists, and
    // the key has to be a string that lives on, such as a literal. The value is read anew from
    // each request, so one handler serves both targets: with {"0"} before it, a request for pal-a
    // is answered with "0", "pal-a".
    c.h.server().Handle(command, [key, before, after](const devserver::ServerRequest& request) {
        std::vector<std::string> record = before;
        record.push_back(request.Value(key));
        record.insert(record.end(), after.begin(), after.end());
        return devserver::Reply::Records("1", {record});
    });
}

// After both answers: neither player is left in the list.
void ExpectNeitherListed(const std::vector<FriendData>& list) {
    // An answer applied to the wrong player would leave the other one in the list, so both are
    // looked for. An empty list passes.
    for (const char* player : kPlayers)
        for (const FriendData& listed : list) EXPECT_NE(listed.m_UserID, player) << "still listed";
}

// Confirms the yes/no box the tap queued.
void Confirm(SideActivityClient& c) {
    // The tap only queues the box, and it may come up some frames later. Clicking has to wait
    // until it is shown, with 30 as the limit of the wait.
    c.h.StepUntil([&c] { return c.h.messageBox().isShow; }, 30);
    c.h.messageBox().ClickYes();
}

// The lobby shown, for the rows that tap its buttons.
void Lobby(SideActivityClient& c) {
    Main::m_LobbyWindowManager->OpenWindow();
    // Runs one frame with the lobby open before a row taps its buttons by id.
    c.h.Step();
}

void TypeInto(SideActivityClient& c, int inputId, const std::string& text) {
    // Without an input of that id nothing is typed, and the request would then carry whatever text
    // the window already had.
    if (auto* input = c.Find<widgets::TextInput>(inputId)) input->SetValue(text);
}

// Writes the clan straight into the user data, with no request. The player counts as master when
// the master's id is their own. ExpectMyClan looks for index 77 again, so the two have to agree.
void JoinClan(bool master) {
    ClanData& clan = Main::m_UserData->m_MyClanData;
    clan.m_ClanIndex = 77;
    clan.m_ClanName = "Wolves";
    clan.m_ClanSecurityCode = 4242;
    clan.m_MasterUserID = master ? Main::m_UserData->m_UserInfo.m_ID : "someone-else";
}

// A row gives a title, the command, a set-up, a tap that receives target 0 or 1, and the request
// field that tells the two targets apart, such as FriendID with pal-a and then pal-b. Rows that
// pass true have a tap that ignores the target and no such field. A last function, where there is
// one, checks the state after both answers.
std::vector<IntentRow> FriendRows() {
    return {
        {"friend search card: ask to be friends", "requestfriend",
         [](SideActivityClient& c) {
             // The answer gives the asked player's id and then a nickname. That player leaves the
             // results, which the row's last check relies on.
             AnswerNaming(c, "requestfriend", "FriendID", {}, {"nick"});
             SearchFriendListWindow& search = *Main::m_SearchFriendListWindow;
             // The results are placed by hand and drawn without opening the window, because
             // opening would fetch recommendations.
             search.m_SearchedFriendList = {Player(0), Player(1)};
             search.UpdateWindow();
         },
         [](SideActivityClient&, int target) {
             // Target 1 means the second card, so both cards have to be on show when it is tapped.
             // Once the first answer is handled its player is gone, and pal-b would stand at place
             // 0.
             ShownRow<FriendListSlot>(Main::m_SearchFriendListWindow->m_List, target)->ClickRequestFriendBtn();
         },
         "FriendID", "", false,
         [](SideActivityClient&) { ExpectNeitherListed(Main::m_SearchFriendListWindow->m_SearchedFriendList); }},
        {"friend request card: accept", "addfriend",
         [](SideActivityClient& c) {
             // With the result "2" nobody becomes a friend, so both cards stay and the row has no
             // list to check afterwards.
             AnswerUnchanged(c, {"addfriend"});
             Main::m_OtherFriendManager->m_OtherFriendList = {Player(0), Player(1)};
             Main::m_OtherFriendListWindow->UpdateWindow();
         },
         [](SideActivityClient&, int target) {
             ShownRow<FriendListSlot>(Main::m_OtherFriendListWindow->m_List, target)->ClickAddFriendBtn();
         },
         "FriendID"},
        {"friend card: remove, confirmed", "removefriend",
         [](SideActivityClient& c) {
             // This answer has a "0" in front of the removed friend's id.
             AnswerNaming(c, "removefriend", "FriendID", {"0"});
             Main::m_FriendManager->m_FriendList = {Player(0), Player(1)};
             Main::m_FriendListWindow->UpdateWindow();
         },
         [](SideActivityClient& c, int target) {
             // The player's own card comes first.
             ShownRow<FriendListSlot>(Main::m_FriendListWindow->m_List, target + 1)->ClickAbandonBtn();
             // Each removal has its own box, so it is confirmed within the same tap, before the
             // next card's box is queued.
             Confirm(c);
         },
         "FriendID", "", false, [](SideActivityClient&) { ExpectNeitherListed(Main::m_FriendManager->m_FriendList); }},
        {"friend list, then incoming requests: the list fetch", "otheruserinfo",
         [](SideActivityClient& c) {
             AnswerUnchanged(c, {"otheruserinfo"});
             Lobby(c);
         },
         [](SideActivityClient& c, int target) {
             // Both taps send the same command and only FriendType differs. The second button
             // belongs to the friend list, so the first tap has to come before it.
             c.h.Tap(target == 0 ? 6106 : FriendListWindow::kRequestsButtonId);
         },
         "FriendType"},
        {"incoming requests: drop all", "removeallfriendrequest",
         [](SideActivityClient& c) {
             // Opening the window fetches the requests as well. The result "2" for that fetch
             // leaves the list set below in place.
             AnswerUnchanged(c, {"removeallfriendrequest", "otheruserinfo"});
             // At least one request is needed, since with an empty list the button shows a message
             // and sends nothing.
             Main::m_OtherFriendManager->m_OtherFriendList = {Player(0)};
             Main::m_OtherFriendListWindow->OpenWindow();
         },
         [](SideActivityClient& c, int) { c.h.Tap(OtherFriendListWindow::kDeleteAllButtonId); }, "", "", true},
        {"friend search: search a nickname", "searchfriend",
         [](SideActivityClient& c) { AnswerUnchanged(c, {"searchfriend"}); },
         [](SideActivityClient& c, int target) {
             // A search corrected from "bbo" to "bob" sends both texts.
             TypeInto(c, SearchFriendListWindow::kNameInputId, target == 0 ? "bbo" : "bob");
             Main::m_SearchFriendListWindow->ClickSearchFriendBtn();
         },
         "FriendName"},
        {"friend search: recommendations on opening", "getrecommandfriendlist",
         [](SideActivityClient& c) {
             // The friend list is opened on the way and fetches its own list, so that command
             // needs an answer too.
             AnswerUnchanged(c, {"getrecommandfriendlist", "otheruserinfo"});
             Lobby(c);
             // The search button is on the friend list, so the list is opened during set-up and
             // the tap itself causes only the opening of the search window.
             c.h.Tap(6106);
         },
         [](SideActivityClient& c, int) { c.h.Tap(FriendListWindow::kSearchButtonId); }, "", "", true},
    };
}

std::vector<IntentRow> MailRows() {
    return {
        {"mail box row: claim a mail", "getmailboxreward",
         [](SideActivityClient& c) {
             // The two mails differ only in their kind and in the numbers 31 and 32, which lets
             // each claim name its own mail.
             c.Answer("getmaillist", "1",
                      {{"pal", "me", "2024-05-01", "WinPvP", "7", "1500", "31", ""},
                       {"pal", "me", "2024-05-01", "AzitReward", "7", "1500", "32", ""}});
             // Each claim pays 1,500 gold and names the mail it claimed.
             AnswerNaming(c, "getmailboxreward", "MailUniqueIndexArray", {"0", "0", "0", "1500", "0"}, {"0"});
             Lobby(c);
             // Opens the mail box from the lobby, which fetches the two mails that the taps then
             // claim.
             c.h.Tap(6114);
         },
         [](SideActivityClient&, int target) {
             ShownRow<MailBoxListSlot>(Main::m_MailBoxWindow->m_List, target)->ClickGetRewardBtn();
         },
         "MailUniqueIndexArray", "", false,
         [](SideActivityClient&) {
             // Two answers that removed the same mail would leave the other one here, so an empty
             // list proves that each claim was matched to its mail.
             EXPECT_TRUE(Main::m_MailBoxWindow->m_MailList.empty()) << "each claim removes its own mail";
         }},
        {"mail box: the list on opening", "getmaillist",
         [](SideActivityClient& c) {
             AnswerUnchanged(c, {"getmaillist"});
             // The set-up stops at the lobby, because opening the mail box is what this row taps.
             Lobby(c);
         },
         [](SideActivityClient& c, int) { c.h.Tap(6114); }, "", "", true},
    };
}

// The my-clan tab of a player in a clan, with gold for a donation and a
// daily reward waiting.  A donation leaves 900,000 gold and raises the clan to
// 30 points and level 3; the reward brings the gold to 950,000; leaving is
// taken.
constexpr std::int64_t kGoldAfterGibu = 900000;
// The answers carry new totals and not amounts to add. A reward without a donation therefore also
// sets the gold to 950,000, although the player starts with 1,000,000.
constexpr std::int64_t kGoldAfterReward = 950000;
constexpr int kPointAfterGibu = 30;

void MyClan(SideActivityClient& c) {
    Main::m_GameTableManager->LoadGameTable(0);
    JoinClan(false);
    // Gives the player gold to donate, and an amount that differs from both totals the answers
    // set, so gold that was not updated shows up in the check.
    SideActivityClient::Gold().SetValue(1000000);
    // The tab asks for the clan record when it opens. The result "2" keeps that from replacing the
    // clan JoinClan set.
    AnswerUnchanged(c, {"myclaninfo"});
    c.Answer("clangibu", "1", {{"0", std::to_string(kGoldAfterGibu), std::to_string(kPointAfterGibu), "3"}});
    c.Answer("getclanreward", "1", {{"0", std::to_string(kGoldAfterReward)}});
    c.Answer("leaveclan", "1");
    // Set before the tab opens, so that it opens with a reward to take. Taking the reward brings
    // the flag back to 0.
    Main::m_Clan_MyClanInfo_Window->m_isExistClanReward = 1;
    Main::m_Clan_MyClanInfo_Window->OpenWindow();
}

// After both answers, what each left: the clan's points (0 once it is left),
// whether the player is still in it, and the gold.
void ExpectMyClan(int point, bool inClan, std::int64_t gold) {
    // A player who has left holds an empty record with index -1 and 0 points, so an answer about
    // the old clan that was still written into it would be seen here.
    const ClanData& clan = Main::m_UserData->m_MyClanData;
    EXPECT_EQ(clan.m_ClanPoint, point);
    EXPECT_EQ(clan.m_ClanIndex, inClan ? 77 : -1);
    EXPECT_EQ(SideActivityClient::Gold().GetValue(), gold);
}

void TapMyClan(SideActivityClient& c, const char* command) {
    Clan_MyClanInfo_Window& tab = *Main::m_Clan_MyClanInfo_Window;
    // Made a string so that the comparisons below go by the text and not by the pointer.
    const std::string which = command;
    if (which == "myclaninfo") {
        tab.OpenWindow();
    } else if (which == "clangibu") {
        tab.ClickGetClanGibuBtn();
    } else if (which == "getclanreward") {
        tab.ClickGetClanRewardBtn();
    } else {
        // Any command not named above ends up here and leaves the clan, so a new command in the
        // pairs needs its own branch.
        tab.ClickLeaveClanBtn();
        Confirm(c);
    }
}

// The my-clan requests act on the player's one clan: each row's second tap is
// the next request of the tab.
std::vector<IntentRow> MyClanRows() {
    std::vector<IntentRow> rows;
    // Each pair names the commands of the first and second tap and checks what both answers leave
    // behind. The order counts: after a donation and then the reward the gold is 950,000, the
    // total of the later answer.
    const struct {
        const char* name;
        const char* first;
        const char* second;
        std::function<void(SideActivityClient&)> checkBoth;
    } pairs[] = {
        {"my clan: the clan record on opening, then a donation", "myclaninfo", "clangibu",
         [](SideActivityClient&) { ExpectMyClan(kPointAfterGibu, true, kGoldAfterGibu); }},
        {"my clan: a donation, then the daily reward", "clangibu", "getclanreward",
         [](SideActivityClient&) {
             ExpectMyClan(kPointAfterGibu, true, kGoldAfterReward);
             // MyClan set this to 1, so 0 shows that the reward's answer was applied as well as
             // the donation's.
             EXPECT_EQ(Main::m_Clan_MyClanInfo_Window->m_isExistClanReward, 0);
         }},
        {"my clan: the daily reward, then leaving (confirmed)", "getclanreward", "leaveclan",
         [](SideActivityClient&) { ExpectMyClan(0, false, kGoldAfterReward); }},
        // The donation went to the clan the player has left: its points are
        // not the empty record's.
        {"my clan: leaving (confirmed), then a donation", "leaveclan", "clangibu",
         [](SideActivityClient&) { ExpectMyClan(0, false, kGoldAfterGibu); }},
    };
    for (const auto& pair : pairs) {
        // Copied out of the pair because the row's lambda outlives this function and its array.
        // The pointers stay valid, since they point to string literals.
        const char* first = pair.first;
        const char* second = pair.second;
        // The two taps send different commands, so the field that would tell them apart is empty
        // and the second command is given instead.
        rows.push_back({pair.name, first, MyClan,
                        [first, second](SideActivityClient& c, int target) { TapMyClan(c, target == 0 ? first : second); },
                        "", second, false, pair.checkBoth});
    }
    return rows;
}

// The name is built from the index, so target 0 is clan 11 with the name "clan-11".
ClanData ListedClan(int target) {
    ClanData clan;
    clan.m_ClanIndex = kClans[target];
    clan.m_ClanName = "clan-" + std::to_string(kClans[target]);
    return clan;
}

void ClanList(SideActivityClient& c) {
    Main::m_GameTableManager->LoadGameTable(0);
    // With "2" for all three, neither the fetch on opening nor a request to join changes the two
    // clans listed below, and both rows stay for the taps.
    AnswerUnchanged(c, {"getclanlist", "searchclanlist", "addwantclanmember"});
    Clan_ClanList_Window& list = *Main::m_Clan_ClanList_Window;
    // Opened first and filled afterwards, then redrawn, so the rows show the clans set here.
    list.OpenWindow();
    list.m_ClanList = {ListedClan(0), ListedClan(1)};
    list.UpdateWindow();
}

void SearchClan(SideActivityClient& c, int target) {
    // The second text extends the first, as when a player adds to a search, and both have to reach
    // the server under ClanName.
    TypeInto(c, Clan_ClanList_Window::kSearchInputId, target == 0 ? "wolf" : "wolves");
    Main::m_Clan_ClanList_Window->ClickSearchClanBtn();
}

// The master's tab with two players asking to join.
void ClanMaster(SideActivityClient& c) {
    Main::m_GameTableManager->LoadGameTable(0);
    // The player has to be the master here, unlike in MyClan, because these rows accept and reject
    // requesters.
    JoinClan(true);
    AnswerUnchanged(c, {"otheruserinfo", "removewantclanmemberall"});
    // Accepting and rejecting are answered with the requester's id alone, and that id decides who
    // leaves the list.
    AnswerNaming(c, "addclanmember", "AddMemberID", {});
    AnswerNaming(c, "removewantclanmember", "RemoveWantMemberID", {});
    Clan_ClanMaster_Window& master = *Main::m_Clan_ClanMaster_Window;
    master.OpenWindow();
    // Lets the fetch made on opening finish before the requesters are added by hand, so its answer
    // cannot arrive on top of them.
    c.h.StepUntilIdle();
    master.AddWantJoinUserInfo(Player(0));
    master.AddWantJoinUserInfo(Player(1));
    master.UpdateWindow();
}

// Finds the row at the time of the call, so the taps work on what the tab shows at that moment and
// not on a row kept from the set-up.
ClanWantMemberListSlot* Requester(int target) {
    return ShownRow<ClanWantMemberListSlot>(Main::m_Clan_ClanMaster_Window->m_Rows, target);
}

void NoRequesterLeft(SideActivityClient&) { ExpectNeitherListed(Main::m_Clan_ClanMaster_Window->m_WantJoinUserList); }

std::vector<IntentRow> ClanRows() {
    return {
        {"clan list row: ask to join", "addwantclanmember", ClanList,
         [](SideActivityClient&, int target) {
             ShownRow<ClanListSlot>(Main::m_Clan_ClanList_Window->m_Rows, target)->ClickRegClan();
         },
         "WantClanIndex"},
        {"clan list: search a clan name", "searchclanlist", ClanList, SearchClan, "ClanName"},
        {"clan list: the list on opening, then a search", "getclanlist", ClanList,
         [](SideActivityClient& c, int target) {
             // The set-up has opened the window once already, and opening it again sends the list
             // fetch anew.
             if (target == 0) Main::m_Clan_ClanList_Window->OpenWindow();
             else SearchClan(c, 0);
         },
         "", "searchclanlist"},
        {"clan master row: accept a requester", "addclanmember", ClanMaster,
         [](SideActivityClient&, int target) { Requester(target)->ClickJoinOK(); }, "AddMemberID", "", false,
         NoRequesterLeft},
        {"clan master row: reject a requester", "removewantclanmember", ClanMaster,
         [](SideActivityClient&, int target) { Requester(target)->ClickJoinNo(); }, "RemoveWantMemberID", "", false,
         NoRequesterLeft},
        {"clan master: reject all, then accept a requester", "removewantclanmemberall", ClanMaster,
         [](SideActivityClient&, int target) {
             // Rejecting all is answered with "2", which removes nobody, so the first requester
             // still has a row for the second tap to accept.
             if (target == 0) Main::m_Clan_ClanMaster_Window->ClickRemoveAll();
             else Requester(0)->ClickJoinOK();
         },
         "", "addclanmember"},
        {"clan members tab, then join-request tab: the list fetch", "otheruserinfo",
         [](SideActivityClient& c) {
             Main::m_GameTableManager->LoadGameTable(0);
             JoinClan(true);
             // Opening the clan window can ask for the clan record, and "2" leaves the clan set by
             // JoinClan as it is.
             AnswerUnchanged(c, {"myclaninfo", "otheruserinfo"});
             Main::m_ClanWindow->OpenWindow();
         },
         [](SideActivityClient& c, int target) {
             // A tab's button id is the first tab's id plus the tab number. Both tabs fetch with
             // the same command, and FriendType tells which list is meant.
             c.h.Tap(ClanWindow::kFirstTabId + (target == 0 ? ClanWindow::kMemberTab : ClanWindow::kMasterTab));
         },
         "FriendType"},
        {"clan member row: expel, confirmed", "removeclanmember",
         [](SideActivityClient& c) {
             Main::m_GameTableManager->LoadGameTable(0);
             // Expelling is the master's action, so the player is made the clan's master first.
             JoinClan(true);
             AnswerUnchanged(c, {"otheruserinfo"});
             AnswerNaming(c, "removeclanmember", "RemoveMemberID", {});
             Clan_Member_Window& members = *Main::m_Clan_Member_Window;
             members.OpenWindow();
             // The members are added only after the fetch made on opening has been answered, and
             // the redraw then gives each a row.
             c.h.StepUntilIdle();
             members.AddMemberInfo(Player(0));
             members.AddMemberInfo(Player(1));
             members.UpdateWindow();
         },
         [](SideActivityClient& c, int target) {
             ShownRow<ClanMemberListSlot>(Main::m_Clan_Member_Window->m_Rows, target)->ClickOutMemberBtn();
             // Each expulsion asks first, so its box is confirmed before the next member is
             // tapped.
             Confirm(c);
         },
         "RemoveMemberID", "", false,
         [](SideActivityClient&) { ExpectNeitherListed(Main::m_Clan_Member_Window->m_MemberList); }},
        {"mail to a player: send, resent with a changed text", "sendmail",
         [](SideActivityClient& c) {
             AnswerUnchanged(c, {"sendmail"});
             // The window is opened once for one recipient, so the two mails differ only in their
             // text.
             Main::m_ClanMessageWindow->OpenWindow(Player(0));
         },
         [](SideActivityClient& c, int target) {
             // The texts differ in their last word alone. A resend judged by recipient and command
             // would take the second for a repeat, so Message is the field that counts.
             TypeInto(c, ClanMessageWindow::kMessageInputId, target == 0 ? "see you at the gate" : "see you at the keep");
             Main::m_ClanMessageWindow->ClickSendBtn();
         },
         "Message"},
        {"clan creation: found a clan by name", "createclan",
         [](SideActivityClient& c) {
             AnswerUnchanged(c, {"createclan"});
             Main::m_Clan_CreateClan_Window->OpenWindow();
         },
         [](SideActivityClient& c, int target) {
             // Like a name corrected before trying again: the two requests differ in a single
             // letter, and each has to carry its own ClanName.
             TypeInto(c, Clan_CreateClan_Window::kClanNameInputId, target == 0 ? "Wolfs" : "Wolves");
             Main::m_Clan_CreateClan_Window->ClickCreateClanBtn();
         },
         "ClanName"},
    };
}

}  // namespace

// Gathers the rows of all four groups into one list for the shared intent table.
std::vector<IntentRow> SocialIntentRows() {
    std::vector<IntentRow> rows;
    // The groups are called in this order, which is also the order of the rows. A new group has to
    // be named here, or its rows do not enter the table.
    for (std::vector<IntentRow> (*group)() : {FriendRows, MailRows, MyClanRows, ClanRows}) {
        std::vector<IntentRow> more = group();
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

}  // namespace game::intenttest
