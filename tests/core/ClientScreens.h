#pragma once
// The client's screens for the tests that walk every control: the taps from
// the lobby that show each screen and, for a window the lobby does not show
// directly, the set-up that opens it.  A SceneClient is a fresh client shown
// on one screen; Controls() lists the tappable controls the screen's windows
// hold, found from the scene.

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "harness/ClientHarness.h"

namespace game {

class WindowBase;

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
// A screen's name as a test name: letters and digits, '_' for the rest.
std::string TestName(const Screen& screen);

class SceneClient {
public:
    explicit SceneClient(const Screen& screen);
    // The ids of the tappable controls of the windows shown now (beside the
    // lobby's own, which the lobby screen covers).
    std::vector<int> Controls(bool withTheLobby);
    std::map<std::string, int> SentPerCommand();

    harness::ClientHarness h;

private:
    std::vector<WindowBase*> Windows();
    std::set<WindowBase*> m_Under;  // shown before the set-up
};

}  // namespace screens
}  // namespace game
