#pragma once
// One request per intent.  A window keeps one SendGuard for each request its
// controls start (or one for the whole window).  The request task takes a
// Hold first thing, while the tap that started it is still running:
//
//   engine::Task FarmWindow::REQ_Plant() {
//       SendGuard::Hold hold = m_PlantGuard.TryHold();
//       if (!hold) co_return;          // a request of this intent is in flight
//       ...
//   }
//
// The Hold lives in the task's frame, so the guard reopens whenever the task
// ends: answered, failed, or stopped with its component.  The flag is shared
// with the holds, so a hold may outlive the window that owns the guard.
//
// A request function that only builds its task wraps it instead, and the
// hold is taken at once, when the tap makes the task:
//
//   engine::Task FarmWindow::REQ_setplant(int plot, int plant) {
//       return m_SendGuard.Guard(PlotRequest("setplant", plot, plant));
//   }
//
// A control whose taps carry a state each time (a save, a toggle) must never
// lose the newest one: SendNewest sends at once while the guard is open.  A
// tap while its request is in flight is kept when it carries another state
// than the one in flight (a later tap replaces an earlier kept one; a tap
// back to the state in flight drops the kept one, since that state is on its
// way); once the answer is in, the kept request is made and sent, reading the
// state of that moment.  A tap repeating the state in flight sends nothing.
// The chain runs under one hold:
//
//   engine::Task PartyWindow::REQ_Save() {
//       SendGuard::MakeRequest save = [this] { return SendSave(); };
//       return m_SaveGuard.SendNewest(PartyText(), std::move(save));
//   }

#include <functional>
#include <memory>
#include <string>

#include "engine/Task.h"

namespace game {

class SendGuard {
public:
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&&) noexcept = default;
        Hold& operator=(Hold&& other) noexcept {
            Release();
            m_flag = std::move(other.m_flag);
            return *this;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Release(); }

        explicit operator bool() const { return m_flag != nullptr; }
        // Reopens the guard before the task ends (for a request that goes on
        // waiting for something else after its answer).
        void Release() {
            if (m_flag) *m_flag = false;
            m_flag.reset();
        }

    private:
        friend class SendGuard;
        explicit Hold(std::shared_ptr<bool> flag) : m_flag(std::move(flag)) {}
        std::shared_ptr<bool> m_flag;
    };

    // Closes the guard and returns its hold; an empty hold while it is closed.
    [[nodiscard]] Hold TryHold() {
        if (*m_busy) return Hold();
        *m_busy = true;
        return Hold(m_busy);
    }
    bool busy() const { return *m_busy; }

    // The request task run under a hold taken now; while the guard is closed,
    // a task that sends nothing (the request task is dropped unstarted).
    engine::Task Guard(engine::Task request);

    using MakeRequest = std::function<engine::Task()>;
    // `state` names what the request carries (compared, never sent).  While
    // the guard is open: a task that makes and sends the request now, then
    // every request kept meanwhile, in turn, under one hold.  While it is
    // closed: the request is kept (or dropped) as described above, and the
    // returned task sends nothing itself.
    engine::Task SendNewest(std::string state, MakeRequest makeRequest);
    // A request waits to be sent after the one in flight.
    bool hasQueued() const { return static_cast<bool>(m_newest->queued); }

private:
    // What a chain of SendNewest shares with its guard.
    struct Newest {
        std::string inFlight;  // the state of the request being sent
        std::string queuedState;
        MakeRequest queued;    // empty: none kept
    };

    static engine::Task RunHeld(Hold hold, engine::Task request);
    static engine::Task RunNewest(Hold hold, MakeRequest makeRequest, std::shared_ptr<Newest> newest);
    static engine::Task SendNothing();

    std::shared_ptr<bool> m_busy = std::make_shared<bool>(false);
    std::shared_ptr<Newest> m_newest = std::make_shared<Newest>();
};

}  // namespace game
