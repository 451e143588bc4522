#pragma once

#include <array>
#include <cstddef>

namespace Brasswick::Engine {

// Memory for scene objects and components. A map lays thousands of small objects and a
// battle tears them down again; freed blocks are kept by size class and handed out again, so
// laying the next map does not go through the general allocator for each of them. Blocks
// above the largest class go to the general allocator. The game runs on one thread.
class BlockPool {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kClasses = 64;  // blocks up to 1 KB

    explicit BlockPool(bool keepFreed) : keepFreed(keepFreed) {}
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate(std::size_t size);
    void Release(void* block, std::size_t size) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    bool keepFreed;
    std::array<FreeBlock*, kClasses> freeLists{};
};

namespace ScenePool {

// The pool behind GameObject and Component. A sanitised build keeps nothing, so that a use
// after free is still caught there.
void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;

} // namespace ScenePool

} // namespace Brasswick::Engine
