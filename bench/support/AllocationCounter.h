#pragma once
// Counts the heap allocations of a benchmark program.  Include it in exactly
// one source file of the program: it replaces the global operator new and
// delete (every plain, array and nothrow form), and each allocation of any
// thread adds one to the count.  It also keeps the bytes the live allocations
// hold (their usable size), a heap figure that, unlike the allocator's own
// statistics, does not move as the allocator's per-thread caches fill.
// Where the allocations come from is shown by AllocationStacks, on request.

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/AllocationStacks.h"

namespace benchsupport {

class AllocationCounter {
public:
    static long long Count() { return s_count.load(std::memory_order_relaxed); }
    static long long LiveBytes() { return s_liveBytes.load(std::memory_order_relaxed); }
    // The allocation every replaced operator new makes.
    static void* Allocate(std::size_t size) noexcept {
        s_count.fetch_add(1, std::memory_order_relaxed);
        void* p = std::malloc(size == 0 ? 1 : size);
        AllocationStacks::Record(p, size);
        if (p) s_liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
        return p;
    }
    // The release every replaced operator delete makes.
    static void Release(void* p) noexcept {
        if (p) s_liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
        AllocationStacks::Forget(p);
        std::free(p);
    }

private:
    static inline std::atomic<long long> s_count{0};
    static inline std::atomic<long long> s_liveBytes{0};
};

}  // namespace benchsupport

// Every form stays out of line: inlined, the optimiser pairs a malloc or a
// free it sees inside with the caller's new or delete and warns of a mismatch
// that is not one.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* p = benchsupport::AllocationCounter::Allocate(size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return benchsupport::AllocationCounter::Allocate(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return benchsupport::AllocationCounter::Allocate(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { benchsupport::AllocationCounter::Release(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { benchsupport::AllocationCounter::Release(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { benchsupport::AllocationCounter::Release(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { benchsupport::AllocationCounter::Release(p); }
