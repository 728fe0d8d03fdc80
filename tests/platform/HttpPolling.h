#pragma once
// Test support: polls an HttpClient the way frames would, until a request is
// done or a generous bound runs out.

#include <chrono>
#include <thread>

#include "platform/HttpClient.h"

namespace platform::testing {

inline bool PollUntilDone(HttpClient& client, const HttpRequest& request, int maxPolls = 20000) {
    for (int i = 0; i < maxPolls && !request.IsDone(); ++i) {
        client.Poll();
        if (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request.IsDone();
}

}  // namespace platform::testing
