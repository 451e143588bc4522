#include "platform/scene/ScenePool.h"

#include <new>

namespace Brasswick::Engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFreed = true;
#else
constexpr bool kKeepFreed = true;
#endif

constexpr std::size_t ClassOf(std::size_t size) { return (size + BlockPool::kGrain - 1) / BlockPool::kGrain - 1; }

bool Pooled(std::size_t size) { return size > 0 && size <= BlockPool::kGrain * BlockPool::kClasses; }

} // namespace

BlockPool::~BlockPool()
{
    for (FreeBlock*& head : freeLists) {
        while (FreeBlock* block = head) {
            head = block->next;
            ::operator delete(block);
        }
    }
}

void* BlockPool::Allocate(std::size_t size)
{
    if (!Pooled(size)) return ::operator new(size);
    const std::size_t at = ClassOf(size);
    if (FreeBlock* block = freeLists[at]) {
        freeLists[at] = block->next;
        return block;
    }
    // The whole class size, so any block of the class can serve any size in it.
    return ::operator new((at + 1) * kGrain);
}

void BlockPool::Release(void* block, std::size_t size) noexcept
{
    if (!block) return;
    if (!keepFreed || !Pooled(size)) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = freeLists[ClassOf(size)];
    head = new (block) FreeBlock{head};
}

namespace ScenePool {

namespace {

// Never destroyed: objects may still be freed while statics are torn down at exit.
BlockPool& Shared()
{
    static BlockPool* pool = new BlockPool(kKeepFreed);
    return *pool;
}

} // namespace

void* Allocate(std::size_t size) { return Shared().Allocate(size); }

void Release(void* block, std::size_t size) noexcept { Shared().Release(block, size); }

} // namespace ScenePool

} // namespace Brasswick::Engine
