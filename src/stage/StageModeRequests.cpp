// The requests each battle mode's room starts: the start awaited at READY and
// the end report awaited at SHOWLEVELUP.  They are the mode's window's or
// manager's, reached through the hub; a mode may hand the room others
// (SetModeRequests).

#include "core/Main.h"
#include "raids/DefenseTownWindow.h"
#include "raids/LogBridgeManager.h"
#include "raids/PVPManager.h"
#include "stage/DayDungeonWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/Stage.h"

namespace game {

namespace {

using Request = std::function<engine::Task()>;
using Kind = const Request Stage::ModeRequests::*;

// Binds a request method to its window or manager. Without an owner it returns an empty function,
// which StartModeRequest reports as false.
template <class Owner>
Request Call(Owner* owner, engine::Task (Owner::*method)()) {
    if (owner == nullptr) return nullptr;
    return [owner, method] { return (owner->*method)(); };
}

// The kind is a pointer to a member of ModeRequests, so one call serves both: it picks the start
// or the end function to match. Null stands for a request the mode does not have.
Request StartOrEnd(Kind kind, Request start, Request end) {
    if (kind == &Stage::ModeRequests::start) return start;
    if (kind == &Stage::ModeRequests::endReport) return end;
    return nullptr;
}

}  // namespace

// Replaces both requests of the mode; an empty one brings back the built-in choice in
// ModeRequestOf. A type outside the array is ignored.
void Stage::SetModeRequests(StageType _Type, ModeRequests _Requests) {
    const auto index = static_cast<std::size_t>(_Type);
    if (index < m_ModeRequests.size()) m_ModeRequests[index] = std::move(_Requests);
}

void Stage::SetModeRequests(StageType _Type, std::function<engine::Task()> _Start,
                            std::function<engine::Task()> _EndReport) {
    const auto index = static_cast<std::size_t>(_Type);
    if (index >= m_ModeRequests.size()) return;
    m_ModeRequests[index].start = std::move(_Start);
    m_ModeRequests[index].endReport = std::move(_EndReport);
}

std::function<engine::Task()> Stage::ModeRequestOf(Kind _Kind) const {
    const auto index = static_cast<std::size_t>(m_StageType);
    // A request set for the mode wins, each kind on its own: if PVP is given only a start, its end
    // report is still PVPManager::REQ_EndPVP.
    if (index < m_ModeRequests.size() && m_ModeRequests[index].*_Kind) return m_ModeRequests[index].*_Kind;
    switch (m_StageType) {
        case StageType::Raid:
            return StartOrEnd(_Kind, nullptr, Call(Main::m_DefenseTownWindow, &DefenseTownWindow::REQ_EndRaid));
        case StageType::PVP:
            return StartOrEnd(_Kind, Call(Main::m_PVPManager, &PVPManager::REQ_StartPVP),
                              Call(Main::m_PVPManager, &PVPManager::REQ_EndPVP));
        case StageType::LogBridge:
            return StartOrEnd(_Kind, Call(Main::m_LogBridgeManager, &LogBridgeManager::REQ_startlogbridge),
                              Call(Main::m_LogBridgeManager, &LogBridgeManager::REQ_endlogbridge));
        case StageType::InfinityDungeon:
            return StartOrEnd(_Kind, nullptr,
                              Call(Main::m_InfinityDungeonWindow, &InfinityDungeonWindow::REQ_EndInfinityDungeon));
        case StageType::DayDungeon:
            return StartOrEnd(_Kind, Call(Main::m_DayDungeonWindow, &DayDungeonWindow::REQ_StartDayDungeon),
                              Call(Main::m_DayDungeonWindow, &DayDungeonWindow::REQ_DayDungeonClear));
        default:
            return nullptr;
    }
}

// Starts the current mode's request and puts its task in _Handle. False means there is none, as
// for the start of a Raid with none set, and _Handle is left untouched, so the caller must check
// the result before it waits.
bool Stage::StartModeRequest(Kind _Kind, engine::TaskHandle& _Handle) {
    // This copy is destroyed on return, so a request written as a coroutine lambda must not use
    // its captures after that.
    const std::function<engine::Task()> request = ModeRequestOf(_Kind);
    if (!request) return false;
    _Handle = StartTask(request());
    return true;
}

}  // namespace game
