/*
 * Drives the client as a chain of coroutines that tap and type through the ScenarioPlayer and then
 * wait for the result to appear in the windows and data held by Main. Play runs the whole course,
 * FoundClan is its clan stage, and SettleScreen clears talks and boxes between steps. An early
 * co_return only ends the coroutine it stands in, so Play tests player.finished() again after its
 * waits. CheckFoundedUnion compares the client with the server midway, and a second goal does so
 * after the union is left.
 */
#include "union/UnionScenario.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/ScenarioGoal.h"
#include "core/ScenarioPlayer.h"
#include "data/UserData.h"
#include "social/ClanWindow.h"
#include "social/ClanWindowSupport.h"
#include "social/Clan_CreateClan_Window.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "ui/MessageBoxManager.h"
#include "ui/TalkWindowManager.h"
#include "union/UnionWindow.h"
#include "union/Union_CreateUnion_Window.h"
#include "union/Union_Member_Window.h"
#include "union/Union_MyUnionInfo_Window.h"

namespace game {

namespace {

// Unlike the other ids tapped here, these two are written out instead of taken from a window
// class, so they have to be kept in step with the lobby by hand.
constexpr int kLobbyClanButtonId = 6119;
constexpr int kLobbyUnionButtonId = 6192;

// A manager that does not exist counts as nothing shown, so both helpers can be asked at any
// moment.
bool TalkShown() { return Main::m_TalkWindowManager != nullptr && Main::m_TalkWindowManager->m_isVisible; }
bool BoxShown() { return Main::m_MessageBoxManager != nullptr && Main::m_MessageBoxManager->isShow; }

// The union the client holds is the one founded, as the server holds it; the
// member clans shown take in the player's clan and are the union's on the server.
void CheckFoundedUnion(ScenarioGoal& goal, const std::vector<ClanData>& shown) {
    // Main::m_UserData is read without a test, so call this only once the user data exists; Play
    // has by then waited for a union name in it.
    const UnionData& mine = Main::m_UserData->m_MyUnionData;
    goal.Same("the union", mine.m_UnionIndex, "unionIndex");
    goal.Same("the union's name", mine.m_UnionName, "unionName");
    const std::int32_t myClan = ClanWindowSupport::MyClanIndex();
    goal.Check(std::any_of(shown.begin(), shown.end(), [myClan](const ClanData& clan) { return clan.m_ClanIndex == myClan; }),
               "the member clans leave out the player's clan");
    // What follows needs the server's list, so without a server the check ends with the
    // comparisons above.
    if (!goal.hasServer()) return;
    std::set<std::int64_t> members;
    // Entries are read by rising position until one is missing, which ends the loop; an empty list
    // leaves the set empty and every shown clan then fails.
    for (std::size_t i = 0; const std::optional<std::int64_t> entry = goal.ServerListEntry("unionMemberClans", i); ++i)
        members.insert(*entry);
    // The comparison goes from the shown clans to the server's. With 4 and 9 shown and 4, 9 and 12
    // on the server it passes; with 4 and 5 shown it fails on 5.
    for (const ClanData& clan : shown)
        goal.Check(members.count(clan.m_ClanIndex) == 1, "the member clan " + clan.m_ClanName + " is not the server's");
}

}  // namespace

// Works in rounds, because closing one talk or box may bring up another. A talk is dealt with
// before a box, and each round looks at the screen afresh. A failed tap ends the coroutine with
// the screen as it is, so callers test player.finished() before they go on.
engine::Task UnionScenario::SettleScreen(ScenarioPlayer& player) {
    while (!player.finished() && (TalkShown() || BoxShown())) {
        if (TalkShown()) {
            engine::Task talk = player.TouchThroughTalk();
            co_await std::move(talk);
        } else if (ScenarioPlayer::Shown(MessageBoxManager::kOKButtonId)) {
            // A box without an OK button is answered with its no button, so a question met here is
            // declined.
            if (!player.Tap(MessageBoxManager::kOKButtonId, "OK")) co_return;
        } else if (!player.Tap(MessageBoxManager::kNoButtonId, "no")) {
            co_return;
        }
        // The condition is true from the start, so this wait demands nothing of the screen; the
        // loop's own test decides whether there is more to settle.
        engine::Task pause = player.WaitFor("the next screen", [] { return true; });
        co_await std::move(pause);
    }
}

// A player who already masters a clan returns before any screen is opened, so both ways out of a
// successful run leave the lobby free for Play's tap on the union button.
engine::Task UnionScenario::FoundClan(ScenarioPlayer& player, const char* clanName) {
    const bool clanMaster = Main::m_UserData != nullptr && Main::m_UserData->m_MyClanData.isMaster(Main::m_UserData->m_UserInfo.m_ID);
    if (clanMaster) co_return;
    if (player.finished() || !player.Tap(kLobbyClanButtonId, "clan")) co_return;
    engine::Task clanTab = player.WaitFor("the my-clan tab", [] {
        return Main::m_Clan_MyClanInfo_Window != nullptr && Main::m_Clan_MyClanInfo_Window->m_isVisible;
    });
    co_await std::move(clanTab);
    // Settled only after the tab is visible, so that a talk or box which comes up with the clan
    // screen is gone before the create button is tapped.
    engine::Task talk = SettleScreen(player);
    co_await std::move(talk);
    if (player.finished() || !player.Tap(Clan_MyClanInfo_Window::kOpenCreateButtonId, "found a clan")) co_return;
    engine::Task popup = player.WaitFor("the clan creation popup", [] {
        return Main::m_Clan_CreateClan_Window != nullptr && Main::m_Clan_CreateClan_Window->m_isVisible;
    });
    co_await std::move(popup);
    // The conditions run left to right and stop at the first failure, so the create button is not
    // tapped unless the name has been typed.
    if (player.finished() || !player.Type(Clan_CreateClan_Window::kClanNameInputId, clanName) ||
        !player.Tap(Clan_CreateClan_Window::kCreateButtonId, "create the clan"))
        co_return;
    // Waits for the user data and not for a window: the step is done when the clan record names
    // the player as its master, the same test that lets FoundClan return early.
    engine::Task founded = player.WaitFor("the player's clan", [] {
        return Main::m_UserData != nullptr && Main::m_UserData->m_MyClanData.isMaster(Main::m_UserData->m_UserInfo.m_ID);
    });
    co_await std::move(founded);
    engine::Task boxes = SettleScreen(player);
    co_await std::move(boxes);
    if (player.finished() || !player.Tap(ClanWindow::kCloseButtonId, "close the clan screen")) co_return;
}

engine::Task UnionScenario::Play(ScenarioPlayer& player) {
    engine::Task signIn = player.SignInAsGuest();
    co_await std::move(signIn);
    if (player.finished()) co_return;
    engine::Task lobby = player.WaitFor("the lobby", [] { return ScenarioPlayer::InState(LOBBYSTATE::LOBBY); });
    co_await std::move(lobby);
    engine::Task settled = SettleScreen(player);
    co_await std::move(settled);

    // A clan first, unless the player masters one already.
    engine::Task clan = FoundClan(player, kClanName);
    co_await std::move(clan);

    if (player.finished() || !player.Tap(kLobbyUnionButtonId, "union")) co_return;
    engine::Task tab = player.WaitFor("the my-union tab", [] {
        return Main::m_Union_MyUnionInfo_Window != nullptr && Main::m_Union_MyUnionInfo_Window->m_isVisible;
    });
    co_await std::move(tab);
    engine::Task talk = SettleScreen(player);
    co_await std::move(talk);
    if (player.finished() || !player.Tap(Union_MyUnionInfo_Window::kOpenCreateButtonId, "found a union")) co_return;
    engine::Task popup = player.WaitFor("the union creation popup", [] {
        return Main::m_Union_CreateUnion_Window != nullptr && Main::m_Union_CreateUnion_Window->m_isVisible;
    });
    co_await std::move(popup);
    if (player.finished() || !player.Type(Union_CreateUnion_Window::kUnionNameInputId, kUnionName) ||
        !player.Tap(Union_CreateUnion_Window::kCreateButtonId, "create the union"))
        co_return;
    // Waits for the name, not the index. StoreUnionIndex in the creation popup writes just the
    // indices, while RES_myunioninfo replaces the whole record, name included.
    engine::Task created = player.WaitFor("the new union", [] {
        return Main::m_UserData != nullptr && Main::m_UserData->m_MyUnionData.m_UnionName == kUnionName;
    });
    co_await std::move(created);
    engine::Task boxes = SettleScreen(player);
    co_await std::move(boxes);
    player.Say(std::string("union: ") + Main::m_UserData->m_MyUnionData.m_UnionName);

    // Tab buttons are numbered on from kFirstTabId, so the sum gives the id of the member tab's
    // button.
    if (player.finished() || !player.Tap(UnionWindow::kFirstTabId + UnionWindow::kMemberTab, "member clans")) co_return;
    // The tab empties its list on opening, so a list with clans in it means that an answer has
    // been applied.
    engine::Task members = player.WaitFor("the member clans", [] {
        return Main::m_Union_Member_Window != nullptr && !Main::m_Union_Member_Window->m_ClanList.empty();
    });
    co_await std::move(members);
    if (player.finished()) co_return;
    for (const ClanData& clan : Main::m_Union_Member_Window->m_ClanList) player.Say("member clan: " + clan.m_ClanName);
    ScenarioGoal founded(player);
    CheckFoundedUnion(founded, Main::m_Union_Member_Window->m_ClanList);
    // The first goal is finished here just when it has failed. When it is reached the scenario
    // goes on, and the goal at the end reports the result.
    if (!founded.reached()) {
        founded.Finish(player, "founded a union and saw its member clans");
        co_return;
    }
    // Taken before leaving, so that the last check can compare the server's clan with the one held
    // while in the union.
    const std::int32_t clanIndex = ClanWindowSupport::MyClanIndex();

    // The leave button belongs to the my-union tab, so the member tab has to be left first.
    if (!player.Tap(UnionWindow::kFirstTabId + UnionWindow::kMyUnionTab, "my union") ||
        !player.Tap(Union_MyUnionInfo_Window::kLeaveButtonId, "leave the union"))
        co_return;
    // The box type is checked as well, so that another message box is not answered with yes in its
    // place.
    engine::Task confirm = player.WaitFor("the leave confirmation", [] {
        return BoxShown() && Main::m_MessageBoxManager->m_CurWindowInfo.WindowType == GameMessageType::LeaveUnion;
    });
    co_await std::move(confirm);
    if (player.finished() || !player.Tap(MessageBoxManager::kYesButtonId, "yes")) co_return;
    // Leaving clears the clan's link first and reopens the union screen afterwards; waiting for
    // both means that RES_leaveunion has got to its last step.
    engine::Task left = player.WaitFor("leaving the union", [] {
        return Main::m_UserData != nullptr && Main::m_UserData->m_MyClanData.m_UnionIndex == -1 &&
               Main::m_UnionWindow != nullptr && Main::m_UnionWindow->m_isVisible;
    });
    co_await std::move(left);
    engine::Task last = SettleScreen(player);
    co_await std::move(last);
    if (player.finished()) co_return;
    // Out of the union on both sides, the clan kept.
    ScenarioGoal goal(player);
    // The wait above looked at the clan's link; this looks at the union record, the other place in
    // which the client keeps the index.
    goal.Check(Main::m_UserData->m_MyUnionData.m_UnionIndex == -1, "the client still holds the union");
    goal.Same("the union left", -1, "unionIndex");
    goal.Same("the clan kept", clanIndex, "clanIndex");
    goal.Finish(player, "founded a union, saw its member clans and left it");
}

}  // namespace game
