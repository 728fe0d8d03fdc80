#pragma once
// Finds where a benchmark's stray allocations come from.  Opt-in, through the
// environment variable BENCH_ALLOCATION_STACKS:
//   counted  the call stack of every allocation made while a window is open
//            and kept (a benchmark opens a window around the work it counts,
//            keeps it when that work counts, drops it when it does not);
//   live     the same for every window, kept or not, and only the stacks of
//            the allocations still alive when the benchmark prints them: what
//            the live bytes grew by.
// Stacks go into a fixed buffer (taking one allocates nothing through
// operator new, so counting is not disturbed).  The printed frames read
// "program(+offset)"; `addr2line -C -f -i -e program offset...` names them.

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace benchsupport {

class AllocationStacks {
public:
    static constexpr int kDepth = 24;
    static constexpr int kCapacity = 32768;

    enum class Mode { Off, Counted, Live };

    // Read once: which stacks this run keeps.
    static Mode mode() {
        static const Mode mode = [] {
            const char* value = std::getenv("BENCH_ALLOCATION_STACKS");
            if (value == nullptr) return Mode::Off;
            return std::strcmp(value, "live") == 0 ? Mode::Live : Mode::Counted;
        }();
        return mode;
    }

    static void OpenWindow() {
        if (mode() == Mode::Off) return;
        // The first stack taken loads the unwinder; it is taken here, outside the window.
        static const bool unwinderLoaded = [] {
            void* frames[2];
            return backtrace(frames, 2) > 0;
        }();
        (void)unwinderLoaded;
        s_next.store(s_kept, std::memory_order_relaxed);
        s_open.store(true, std::memory_order_release);
    }
    // The window's stacks stay among those printed.
    static void KeepWindow() {
        s_open.store(false, std::memory_order_release);
        s_kept = Used();
    }
    // The window's stacks are forgotten, unless every window is kept (live).
    static void DropWindow() {
        if (mode() == Mode::Live) return KeepWindow();
        s_open.store(false, std::memory_order_release);
    }

    // Called by every counted allocation.
    static void Record(void* block, std::size_t size) noexcept {
        if (!s_open.load(std::memory_order_acquire)) return;
        const int slot = s_next.fetch_add(1, std::memory_order_relaxed);
        if (slot >= kCapacity) return;
        Stack& stack = s_stacks[static_cast<std::size_t>(slot)];
        stack.block = block;
        stack.size = size;
        stack.depth = backtrace(stack.frames.data(), kDepth);
        if (mode() == Mode::Live) Index(block, slot);
    }
    // Called by every release: a kept allocation that goes is not live any more.
    static void Forget(void* block) noexcept {
        if (mode() != Mode::Live || block == nullptr) return;
        for (std::size_t probe = Hash(block);; probe = (probe + 1) % kIndexSize) {
            IndexEntry& entry = s_index[probe];
            if (entry.block == nullptr) return;
            if (entry.block == block && entry.slot >= 0) {
                s_stacks[static_cast<std::size_t>(entry.slot)].block = nullptr;
                entry.slot = -1;  // the entry stays, so the probes behind it still reach theirs
                return;
            }
        }
    }

    // Every kept stack (in live mode, of an allocation still alive), to standard error.
    static void Print() {
        if (mode() == Mode::Off) return;
        const int taken = s_next.load();
        std::fprintf(stderr, "allocation stacks kept: %d (%d beyond the buffer)\n", s_kept,
                     taken > kCapacity ? taken - kCapacity : 0);
        for (int i = 0; i < s_kept; ++i) {
            const Stack& stack = s_stacks[static_cast<std::size_t>(i)];
            if (mode() == Mode::Live && stack.block == nullptr) continue;
            std::fprintf(stderr, "--- allocation %d: %zu bytes\n", i, stack.size);
            std::fflush(stderr);
            // Skips the frame of the counter itself (operator new).
            const int skip = stack.depth > 1 ? 1 : 0;
            backtrace_symbols_fd(stack.frames.data() + skip, stack.depth - skip, STDERR_FILENO);
        }
    }

private:
    struct Stack {
        void* block;
        std::size_t size;
        int depth;
        std::array<void*, kDepth> frames;
    };
    // Live mode finds a released block's stack through an open-addressed index.
    static constexpr std::size_t kIndexSize = 4 * kCapacity;
    struct IndexEntry {
        void* block;
        int slot;
    };
    static std::size_t Hash(void* block) { return (reinterpret_cast<std::size_t>(block) >> 4) % kIndexSize; }
    static void Index(void* block, int slot) {
        for (std::size_t probe = Hash(block);; probe = (probe + 1) % kIndexSize) {
            IndexEntry& entry = s_index[probe];
            if (entry.block == nullptr || (entry.block == block && entry.slot < 0)) {
                entry.block = block;
                entry.slot = slot;
                return;
            }
        }
    }

    static int Used() {
        const int next = s_next.load(std::memory_order_relaxed);
        return next < kCapacity ? next : kCapacity;
    }

    static inline std::array<Stack, kCapacity> s_stacks;  // zeroed, as every static
    static inline std::array<IndexEntry, kIndexSize> s_index;  // zeroed
    static inline std::atomic<bool> s_open{false};
    static inline std::atomic<int> s_next{0};
    static inline int s_kept = 0;
};

}  // namespace benchsupport
