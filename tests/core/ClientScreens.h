#pragma once
// The client's screens for the tests that walk every control: the taps from
// the lobby that show each screen and, for a window the lobby does not show
// directly, the set-up that opens it.  A SceneClient is a fresh client shown
// on one screen; Controls() lists the tappable controls the screen's windows
// hold, found from the scene: the windows' and those of the chat boards and
// text popups that stand beside them.  A control is a button registered
// under its UI id, or a button of a list row, which carries none.

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "harness/ClientHarness.h"

namespace engine {
class Component;
}

namespace game {
namespace screens {

// A screen: the taps from the lobby that show it and, for a window the lobby
// does not show directly, the set-up that opens it over them (with the state
// it needs, such as a chosen hero).  Only the windows the set-up showed are
// checked on such a screen; the ones under it have their own screen.
struct Screen {
    const char* name;
    std::vector<int> taps;
    std::function<void(harness::ClientHarness&)> setUp = nullptr;
};
inline std::ostream& operator<<(std::ostream& out, const Screen& screen) { return out << screen.name; }

const std::vector<Screen>& Screens();
// The lobby screen alone walks the lobby's own controls.
bool WithTheLobby(const Screen& screen);
// A part the walk can show and tap: a window, a chat board or a text popup.
bool IsWalkable(engine::Component& component);
// A screen's name as a test name: letters and digits, '_' for the rest.
std::string TestName(const Screen& screen);

// A tappable control: a button under its UI id, or (id 0) a button without
// one, such as a list row's, by its place under the scene root (the child's
// index at each level), which a fresh client on the same screen repeats.
struct Control {
    int id = 0;
    std::vector<std::size_t> place;
    std::string name;  // the objects' names from the window to the button
};
inline std::ostream& operator<<(std::ostream& out, const Control& control) {
    return control.id != 0 ? out << control.id : out << control.name;
}

class SceneClient {
public:
    explicit SceneClient(const Screen& screen);
    // The windows, chat boards and text popups the screen shows and whose
    // controls its walk taps: those the set-up showed, and the lobby's own
    // only when asked (the lobby screen covers them).
    std::vector<engine::Component*> WalkedParts(bool withTheLobby);
    // The tappable controls of the walked parts: each registered id, and the
    // id-less buttons of the first row of each kind.
    std::vector<Control> Controls(bool withTheLobby);
    // Taps the control; false when it is gone or not tappable.
    bool Tap(const Control& control);
    // One frame on, says yes to the message box shown then, if one is (a
    // confirmation the tap asked for); true when there was one.
    bool ConfirmShownBox();
    std::map<std::string, int> SentPerCommand();

    harness::ClientHarness h;

private:
    // The windows, chat boards and text popups shown now.
    std::vector<engine::Component*> ShownParts();
    std::set<engine::Component*> m_Under;  // shown before the set-up
};

}  // namespace screens
}  // namespace game
