#pragma once
// One request per intent.  An intent is a command together with what it acts
// on: the player, clan, union, mail, quest, plot, slot or row, and for a typed
// text the text itself (SendGuard::Intent builds it).  A window keeps one
// SendGuard for all its requests; the guard keeps the set of intents under
// way.  A tap whose intent is under way (in flight, or waiting at the
// request gate) sends nothing: that is a double tap.  Any other request runs:
// it waits at the gate of the request frame and is sent after the one in
// flight.
//
// The request task takes a Hold first thing, while the tap that started it is
// still running:
//
//   engine::Task FarmWindow::REQ_Plant(int plot) {
//       SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("setplant", plot));
//       if (!hold) co_return;          // this plot's planting is under way
//       ...
//   }
//
// The Hold lives in the task's frame, so the intent is given up whenever the
// task ends: answered, failed, or stopped with its component.  The set is
// shared with the holds, so a hold may outlive the window that owns the guard.
//
// A request function that only builds its task wraps it instead, and the
// hold is taken at once, when the tap makes the task:
//
//   engine::Task FarmWindow::REQ_setplant(int plot, int plant) {
//       return m_SendGuard.Guard(SendGuard::Intent("setplant", plot), PlotRequest("setplant", plot, plant));
//   }
//
// A control whose taps carry a state each time (a save, a toggle, a corrected
// text) must never lose the newest one: SendNewest sends at once while its
// intent is free.  A tap while its request is in flight is kept when it
// carries another state than the one in flight (a later tap replaces an
// earlier kept one; a tap back to the state in flight drops the kept one,
// since that state is on its way); once the answer is in, the kept request is
// made and sent, reading the state of that moment.  A tap repeating the state
// in flight sends nothing.  The chain runs under one hold of its intent:
//
//   engine::Task PartyWindow::REQ_Save() {
//       SendGuard::MakeRequest save = [this] { return SendSave(); };
//       return m_SendGuard.SendNewest("changeselectedchar", PartyText(), std::move(save));
//   }
//
// A control each of whose taps is a request of its own, equal or not (a chat
// line: its input empties, so a double tap finds nothing to send), sends
// every one through SendEach, in the order of the taps: while one is on its
// way the others are kept, each with what its tap carried, and sent in turn
// after it, under one hold of the intent.
//
// Each intent goes through one of these forms only.  Every intent taken is
// told to Main's intent events.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Task.h"

namespace game {

class SendGuard {
public:
    // The intent of a command acting on its targets, in order: "command|t1|t2".
    // A text target has each '|' and backslash in it written after a
    // backslash, so the command is the text before the first '|' (commands
    // never hold one) and no two target lists give the same intent.
    template <typename... Targets>
    static std::string Intent(std::string_view command, const Targets&... targets) {
        std::string intent(command);
        (AppendTarget(intent, targets), ...);
        return intent;
    }

private:
    struct State;

public:
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&&) noexcept = default;
        Hold& operator=(Hold&& other) noexcept {
            Release();
            m_state = std::move(other.m_state);
            m_intent = std::move(other.m_intent);
            return *this;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Release(); }

        explicit operator bool() const { return m_state != nullptr; }
        // Gives the intent up before the task ends (for a request that goes
        // on waiting for something else after its answer).
        void Release();

    private:
        friend class SendGuard;
        Hold(std::shared_ptr<State> state, std::string intent) : m_state(std::move(state)), m_intent(std::move(intent)) {}
        std::shared_ptr<State> m_state;
        std::string m_intent;
    };

    // Takes the intent and returns its hold; an empty hold while the intent
    // is under way.
    [[nodiscard]] Hold TryHold(std::string intent);
    // Some intent of this guard is under way.
    bool busy() const { return !m_state->underway.empty(); }
    // This intent is under way.
    bool busy(const std::string& intent) const { return m_state->underway.contains(intent); }

    // The request task run under a hold of the intent taken now; while the
    // intent is under way, a task that sends nothing (the request task is
    // dropped unstarted).
    engine::Task Guard(std::string intent, engine::Task request);

    using MakeRequest = std::function<engine::Task()>;
    // `state` names what the request carries (compared, never sent).  While
    // the intent is free: a task that makes and sends the request now, then
    // every request kept meanwhile for the intent, in turn, under one hold.
    // While it is under way: the request is kept (or dropped) as described
    // above, and the returned task sends nothing itself.
    engine::Task SendNewest(std::string intent, std::string state, MakeRequest makeRequest);
    // While the intent is free: a task that makes and sends the request now,
    // then every request kept meanwhile for the intent, oldest first, under
    // one hold.  While it is under way: the request is kept to follow, and
    // the returned task sends nothing itself.
    engine::Task SendEach(std::string intent, MakeRequest makeRequest);
    // A request of the intent waits to be sent after the one in flight.
    bool hasQueued(const std::string& intent) const;

private:
    // What a chain of SendNewest or SendEach shares with its guard.
    struct Chain {
        struct Kept {
            std::string state;
            MakeRequest makeRequest;
        };
        std::string inFlight;   // the state of the request being sent
        std::deque<Kept> kept;  // to be sent in turn
    };
    // The intents under way; one held by a chain carries the chain's record,
    // which goes with the intent when its hold is given up.
    struct State {
        std::map<std::string, std::shared_ptr<Chain>, std::less<>> underway;
    };

    // A number as its digits, anything else as its text, escaped.
    template <typename Target>
    static void AppendTarget(std::string& intent, const Target& target) {
        intent += '|';
        if constexpr (std::is_arithmetic_v<Target>) intent += std::to_string(target);
        else AppendText(intent, std::string_view(target));
    }
    static void AppendText(std::string& intent, std::string_view text);

    // The chain holding the intent, or null (held outside a chain).
    Chain* ChainUnderway(const std::string& intent) const;
    // A task running a new chain under the hold, starting with the request.
    engine::Task StartChain(Hold hold, std::string state, MakeRequest makeRequest);
    static engine::Task RunHeld(Hold hold, engine::Task request);
    static engine::Task RunChain(Hold hold, MakeRequest makeRequest, std::shared_ptr<Chain> chain);
    static engine::Task SendNothing();

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace game
