#pragma once
// The one request frame of the friend and mail windows: waits for the gate in
// 0.1 s steps, posts the command with "select" and "UserID" followed by the
// command's own keys, and hands the answer to the dispatcher.  Without a
// server layer nothing is sent.  Also the plain message box these windows show.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Task.h"

namespace engine {
class Component;
}

namespace game {

class RequestDictionary;

class SocialRequest {
public:
    using Keys = std::function<void(RequestDictionary&)>;

    // The keys callable is stored into the request directly rather than passed
    // on as a converted std::function argument: GCC 12 corrupted the captured
    // strings of a lambda converted that way on its way into the request task.
    template <class KeysFn = Keys>
    static engine::Task Send(std::string command, KeysFn&& keys = {}) {
        Keys stored;
        stored = std::forward<KeysFn>(keys);
        return SendKeys(std::move(command), std::move(stored));
    }
    // Queues a plain (OK) message box with the text.
    static void PlainBox(std::string text);
    // The answer of a "1" whose records do not read: logged with the command,
    // the empty box queued as for a refusal, and "0" returned; nothing applied.
    static std::string Damaged(const engine::Component& owner, std::string_view command, std::string_view reason);

private:
    static engine::Task SendKeys(std::string command, Keys keys);
};

}  // namespace game
