#include "platform/scene/ScenePool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

using Brasswick::Engine::BlockPool;

namespace {

// Freed blocks come back for any size of their 16-byte class and never for another class;
// what is too large for a class is not kept, and kept blocks are whole class blocks.
TEST(ScenePool, FreedBlocksServeTheirOwnSizeClassAgain)
{
    BlockPool pool(true);
    void* forty = pool.Allocate(40);
    std::memset(forty, 0xab, 48);  // the whole class block is usable
    pool.Release(forty, 40);
    void* sixteen = pool.Allocate(16);
    EXPECT_NE(sixteen, forty) << "a 16-byte block is of another class";
    EXPECT_EQ(pool.Allocate(48), forty) << "33 to 48 bytes share a class";
    pool.Release(forty, 48);
    pool.Release(sixteen, 16);

    // Last freed, first handed out, each block once.
    std::vector<void*> blocks;
    for (int i = 0; i < 5; ++i) blocks.push_back(pool.Allocate(300));
    for (void* block : blocks) pool.Release(block, 300);
    std::set<void*> again;
    for (int i = 0; i < 5; ++i) again.insert(pool.Allocate(290));
    EXPECT_EQ(again, std::set<void*>(blocks.begin(), blocks.end()));
    for (void* block : again) pool.Release(block, 290);

    void* large = pool.Allocate(4096);
    std::memset(large, 0, 4096);
    pool.Release(large, 4096);
    pool.Release(nullptr, 40);
}

// A pool that keeps nothing (the sanitised builds' own) still hands out usable blocks.
TEST(ScenePool, APoolThatKeepsNothingStillServes)
{
    BlockPool pool(false);
    void* block = pool.Allocate(100);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, 112);
    pool.Release(block, 100);
    void* other = pool.Allocate(100);
    ASSERT_NE(other, nullptr);
    std::memset(other, 2, 100);
    pool.Release(other, 100);
}

} // namespace
