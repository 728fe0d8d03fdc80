#pragma once
// Counts the heap allocations of a benchmark program.  Include it in exactly
// one source file of the program: it replaces the global operator new and
// delete (every plain, array and nothrow form), and each allocation of any
// thread adds one to the count.

#include <atomic>
#include <cstdlib>
#include <new>

namespace benchsupport {

class AllocationCounter {
public:
    static long long Count() { return s_count.load(std::memory_order_relaxed); }
    // The allocation every replaced operator new makes.
    static void* Allocate(std::size_t size) noexcept {
        s_count.fetch_add(1, std::memory_order_relaxed);
        return std::malloc(size == 0 ? 1 : size);
    }

private:
    static inline std::atomic<long long> s_count{0};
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
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
