#pragma once
// The table of guarded controls: one row per control whose taps start a
// request under a send guard.  Each subsystem's rows live in its own file and
// the one table test (SendGuardIntentTableTest) runs them all, with the first
// answer delayed:
//   - the control tapped twice on the same target sends one request;
//   - tapped on target 0, then (3 frames later) on target 1, it sends both,
//     in that order (rows marked oneTarget have a single target), and after
//     both answers each target holds what its own answer gave it (checkBoth);
//   - the first tap takes the row's intent through a send guard, so a row whose
//     second tap ends unsent anyway (the requests that end unsent while
//     another is in flight) still fails when its guard is gone.
// The table test also taps every control of the client's screens and fails
// for any guarded control (an intent taken by a send guard) whose command no
// row names.

#include <functional>
#include <string>
#include <vector>

#include "activities/SideActivityClient.h"

namespace game::intenttest {

using sidetest::SideActivityClient;

struct IntentRow {
    const char* name;     // the window and the control
    const char* command;  // what a tap on target 0 sends
    // Opens the window with two targets to act on (two players, mails,
    // plots, lines...) and scripts the answers of the commands the taps send.
    std::function<void(SideActivityClient&)> prepare;
    // Taps the control on target 0 or 1 (for a typed text: types text 0 or 1
    // into the input, then taps its send button).
    std::function<void(SideActivityClient&, int target)> tap;
    // The request key whose value names the target (the user id, the mail
    // index, the text...); empty for a row whose two targets are told apart by
    // their commands.
    const char* targetKey = "";
    // What a tap on target 1 sends, where it is another command (a reward
    // claim tapped during a donation); empty: the same command.
    const char* secondCommand = "";
    // A control that acts on nothing but its command (a list fetch, an
    // exchange): only its double tap is checked (tap is called with 0).
    bool oneTarget = false;
    // Where the answers change their targets (a count, a row, a slot): run
    // after both targets' requests are answered, it checks each target's
    // state as its own answer left it.
    std::function<void(SideActivityClient&)> checkBoth = {};
};

std::vector<IntentRow> SocialIntentRows();
std::vector<IntentRow> ChatAndTextIntentRows();
std::vector<IntentRow> UnionIntentRows();
std::vector<IntentRow> ActivityIntentRows();
std::vector<IntentRow> HeroAndItemIntentRows();
std::vector<IntentRow> StageAndRaidIntentRows();

}  // namespace game::intenttest
