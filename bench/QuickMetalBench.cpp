// The quick-metal floor's decisions, no steps played: a reconfiguration (noise for every block,
// the inversion, the occupancy of every cell under each block and the heights) over 400 blocks,
// one on every cell of a 20 x 20 battle grid, with 40 units standing on it; and the wall around
// 12 of the player's commanders among them. Goals: the reconfiguration under 5 % of a 33 ms
// frame, the wall under 2 %.
// Counters: frame_pct, the share of a frame one iteration takes; moves, the blocks moved.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeControllableData.h"
#include "entities/QuickMetal.h"
#include "entities/QuickMetalData.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/interactive/TaskQuickMetalReconfigure.h"
#include "tasks/interactive/TaskQuickMetalWall.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;

struct Floor : BenchBattle {
    static constexpr int kSize = 20;

    GridManager* manager = nullptr;
    GridRoom* grid = nullptr;

    // A block on every cell, every fifth one raised; `commanders` of the player's units among
    // 40 units, spread over the floor.
    explicit Floor(int commanders)
    {
        grid = OpenFloor(kSize, manager);
        for (int x = 0; x < kSize; ++x) {
            for (int z = 0; z < kSize; ++z) {
                auto* object = scene->CreateGameObject("Metal " + std::to_string(x) + "," + std::to_string(z));
                object->GetTransform().SetPosition(grid->GetNode(x, z)->Position());
                auto* block = object->AddComponent<QuickMetal>();
                block->Prepare();
                if ((x * kSize + z) % 5 == 0) block->data->height = 2.0f;
            }
        }
        for (int i = 0; i < 40; ++i) {
            const int x = 1 + (i % 8) * 2 + (i / 8) % 2;
            const int z = 1 + (i / 8) * 4;
            if (i < commanders) {
                Unit<Forgewright, ForgewrightDataBase>("Forgewright_Aldren", x, z, cindral);
            } else {
                Unit<VexilWarrior, VexilWarriorDataBase>("Vexil Warrior", x, z, vexil);
            }
        }
    }

    template <class E, class D>
    void Unit(const char* definition, int x, int z, const std::shared_ptr<Player>& side)
    {
        auto* unit = SpawnOnCell<E>(app, units, content.FindByName<D>(definition), grid->GetNode(x, z), side);
        unit->Record().isActive = true;
        unit->RefreshSearch();
    }
};

double FramePercent(const benchmark::State& state, std::chrono::steady_clock::time_point start)
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(state.iterations()) / 0.033 * 100.0;
}

void BM_ReconfigurationDecisionsOf400Blocks(benchmark::State& state)
{
    Floor floor(12);
    Interactive::Tasks::TaskQuickMetalReconfigure task;
    std::size_t moves = 0;
    int offset = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        moves = task.Decide(offset).size();
        offset = (offset + 37) % 1000;
        benchmark::DoNotOptimize(moves);
    }
    state.counters["frame_pct"] = FramePercent(state, start);
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_ReconfigurationDecisionsOf400Blocks)->Unit(benchmark::kMicrosecond);

void BM_WallDecisionsAround12Units(benchmark::State& state)
{
    Floor floor(12);
    std::size_t moves = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        moves = Interactive::Tasks::TaskQuickMetalWall::Decide().size();
        benchmark::DoNotOptimize(moves);
    }
    state.counters["frame_pct"] = FramePercent(state, start);
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_WallDecisionsAround12Units)->Unit(benchmark::kMicrosecond);

} // namespace
