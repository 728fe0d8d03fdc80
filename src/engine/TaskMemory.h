#pragma once
// The memory of coroutine frames and task states, kept for reuse.  Tasks start
// and end many times a frame (a state machine step, a spawn wave), and each
// start would otherwise cost a few heap allocations.  An ended block waits in a
// free list of its size class (multiples of 64 bytes up to 2 KB, a bounded
// number per class) for the next block of that size; larger ones, and those
// beyond the bound, go back to the heap.  Shared by every thread.

#include <cstddef>

namespace engine {

class TaskMemory {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;
};

// An allocator over TaskMemory, for the task state and its lists.
template <class T>
struct TaskAllocator {
    using value_type = T;
    TaskAllocator() = default;
    template <class U>
    TaskAllocator(const TaskAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(TaskMemory::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { TaskMemory::Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const TaskAllocator<U>&) const noexcept { return true; }
};

}  // namespace engine
