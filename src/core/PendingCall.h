#pragma once
// Calls from the hub and the game flow into features that are built at the
// same time as they are.  Each macro tests, when it is compiled, whether the
// class behind the pointer has the member it names (a class that is only
// declared has none):
//
//   GC_CALL_IF_BUILT(owner, pointer, call)
//       pointer->call when the pointer is set; while the class is only
//       declared, one debug line "<pointer>-><call> is not available in
//       this build" in the owner's log instead.
//   GC_TASK_IF_BUILT(pointer, call)
//       the task pointer->call returns, or an empty task (valid() false).
//   GC_VALUE_IF_BUILT(pointer, member, fallback)
//       pointer->member, or the fallback while the class is only declared or
//       the pointer is not set.
//
// So the callers are written once, against the names the features will have,
// and pick each operation up as soon as its class offers it.
//
// Only a class that is merely declared pends.  Once the class is defined (even
// as a placeholder that logs "... is not built yet"), it must have the member
// the caller names, or the build fails with "built class lacks <call>": a
// misspelled or renamed member can never be skipped silently.

#include <string_view>

#include "engine/Component.h"
#include "engine/Runtime.h"

namespace game {

class PendingCall {
public:
    static constexpr std::string_view kLogSuffix = " is not available in this build";

    static void Report(const engine::Component& owner, std::string_view operation) {
        std::string line(operation);
        line += kLogSuffix;
        owner.runtime().log().Debug(std::move(line));
    }
};

}  // namespace game

#define GC_CALL_IF_BUILT(owner, pointer, call)                        \
    [&]<class GcFeature_>(GcFeature_* gcFeature_) {                   \
        if constexpr (requires { gcFeature_->call; }) {               \
            if (gcFeature_ != nullptr) gcFeature_->call;              \
        } else {                                                      \
            static_assert(!requires { sizeof(GcFeature_); },          \
                          "built class lacks " #call);                \
            ::game::PendingCall::Report((owner), #pointer "->" #call); \
        }                                                             \
    }(pointer)

#define GC_TASK_IF_BUILT(pointer, call)                                      \
    [&]<class GcFeature_>(GcFeature_* gcFeature_) -> ::engine::Task {        \
        if constexpr (requires { gcFeature_->call; }) {                      \
            if (gcFeature_ != nullptr) return gcFeature_->call;              \
        } else {                                                             \
            static_assert(!requires { sizeof(GcFeature_); },                 \
                          "built class lacks " #call);                       \
        }                                                                    \
        return ::engine::Task();                                             \
    }(pointer)

#define GC_VALUE_IF_BUILT(pointer, member, fallback)                                        \
    [&]<class GcFeature_>(GcFeature_* gcFeature_) {                                         \
        using GcValue_ = decltype(fallback);                                                \
        if constexpr (requires { gcFeature_->member; }) {                                   \
            return gcFeature_ != nullptr ? static_cast<GcValue_>(gcFeature_->member) : (fallback); \
        } else {                                                                            \
            static_assert(!requires { sizeof(GcFeature_); }, "built class lacks " #member);  \
            return static_cast<GcValue_>(fallback);                                         \
        }                                                                                   \
    }(pointer)
