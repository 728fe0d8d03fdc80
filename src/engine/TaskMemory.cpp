#include "engine/TaskMemory.h"

#include <array>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GC_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define GC_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define GC_POISON(p, n) ((void)(p), (void)(n))
#define GC_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClassCount = 32;            // up to 2 KB
constexpr std::size_t kKeptBytesPerClass = 64 * 1024;
// Blocks a size class gets ahead when it is first used: the first times more
// tasks of that size run at once than before (two requests that overlap, a
// spawn wave beside the state machine) take them instead of the heap.
constexpr std::size_t kBlocksAheadPerClass = 4;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex lock;
    std::array<FreeBlock*, kClassCount> heads{};
    std::array<std::size_t, kClassCount> kept{};
    std::array<bool, kClassCount> used{};
};

// Never destroyed: a frame may end during the program's own teardown.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

// The size class of a block, or kClassCount when it is not pooled.
std::size_t ClassOf(std::size_t size) {
    if (size == 0) size = 1;
    const std::size_t index = (size - 1) / kClassBytes;
    return index < kClassCount ? index : kClassCount;
}

// Puts a free block of the class on its list (the caller holds the lock).
void Keep(Pool& pool, std::size_t index, void* block) {
    const std::size_t bytes = (index + 1) * kClassBytes;
    auto* free = new (block) FreeBlock{pool.heads[index]};
    pool.heads[index] = free;
    ++pool.kept[index];
    // The link stays readable: the leak checker follows it to the blocks behind.
    GC_POISON(static_cast<char*>(block) + sizeof(FreeBlock), bytes - sizeof(FreeBlock));
}

// At the first use of a class, its blocks ahead (the caller holds the lock).
void FillAheadOnFirstUse(Pool& pool, std::size_t index) {
    if (pool.used[index]) return;
    pool.used[index] = true;
    for (std::size_t i = 0; i < kBlocksAheadPerClass; ++i) Keep(pool, index, ::operator new((index + 1) * kClassBytes));
}

}  // namespace

void* TaskMemory::Allocate(std::size_t size) {
    const std::size_t index = ClassOf(size);
    if (index == kClassCount) return ::operator new(size);
    Pool& pool = ThePool();
    {
        std::lock_guard guard(pool.lock);
        FillAheadOnFirstUse(pool, index);
        if (FreeBlock* block = pool.heads[index]) {
            GC_UNPOISON(block, (index + 1) * kClassBytes);
            pool.heads[index] = block->next;
            --pool.kept[index];
            return block;
        }
    }
    return ::operator new((index + 1) * kClassBytes);
}

void TaskMemory::Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    const std::size_t index = ClassOf(size);
    if (index == kClassCount) {
        ::operator delete(block);
        return;
    }
    const std::size_t bytes = (index + 1) * kClassBytes;
    Pool& pool = ThePool();
    {
        std::lock_guard guard(pool.lock);
        if ((pool.kept[index] + 1) * bytes <= kKeptBytesPerClass) {
            Keep(pool, index, block);
            return;
        }
    }
    ::operator delete(block);
}

}  // namespace engine
