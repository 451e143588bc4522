// The node events a battle raises most, on units of the shipped content on a 30 x 30 battle grid
// held by the battle's grid manager, the mission's three sides set, 40 units in all: 4 of the
// player's holding the alien-tech buff "BuffOthrinTech_Beacon", 16 more of the player's and 20
// enemies of size 2 spread over the floor, some of them within the buff's reach.
// - the state refresh of one of the player's units with both flags: the alien-tech check around
//   it, the refresh of every holder (each with its own check) and the fan-out. The enemies are
//   made unseen again between iterations, so every check reveals again. Goal: under 2 % of a
//   33 ms frame.
// - the turn-begin event of each of the 40 units, with the tasks it runs in their present form.
//   Goal: under 1 %.
// Counter: frame_pct, the share of a frame the events of one iteration take (their own time,
// without the frames they wait for).

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/BuffOthrinTech.h"
#include "entities/Node.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tasks/buffs/TaskNodeBattleTurnBegin.h"
#include "tasks/buffs/TaskNodeRefreshState.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;

struct Battle : BenchBattle {
    static constexpr int kSize = 30;

    Grids::GridManager* manager = nullptr;
    Grids::GridRoom* grid = nullptr;
    std::vector<NodeVexilWarrior*> all;
    std::vector<NodeVexilWarrior*> enemies;
    NodeVexilWarrior* refreshed = nullptr;

    Battle()
    {
        grid = OpenFloor(kSize, manager);
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app.Tick();
        const auto definition = content.FindByName<VexilWarriorDataBase>("Vexil Warrior");
        const auto beacon = std::dynamic_pointer_cast<Data::Buff>(content.FindByName("BuffOthrinTech", "BuffOthrinTech_Beacon"));
        // Player's units on rows 4 and 7, enemies (2 x 2) on rows 5 and 9, every third column.
        for (int i = 0; i < 20; ++i) {
            const int x = 1 + (i % 10) * 3;
            NodeVexilWarrior* ours = SpawnOnCell<VexilWarrior>(app, units, definition, grid->GetNode(x, i < 10 ? 4 : 7), cindral);
            if (i % 5 == 0 && beacon) ours->GetBuffs().Add(beacon);
            all.push_back(ours);
            NodeVexilWarrior* enemy = SpawnOnCell<VexilWarrior>(app, units, definition, grid->GetNode(x, i < 10 ? 5 : 9), vexil);
            enemy->Get()->size = 2;
            enemies.push_back(enemy);
            all.push_back(enemy);
        }
        refreshed = all[2];
    }

    // Runs the event to its end and gives back the time spent in the event itself: where it
    // waits a frame, the frame in between (every other system of the application) is left out.
    std::chrono::steady_clock::duration Run(const std::shared_ptr<Blackbox::Tasks::Task>& task)
    {
        std::chrono::steady_clock::duration spent{};
        auto start = std::chrono::steady_clock::now();
        Brasswick::Engine::Routine routine = task->Execute();
        while (routine.MoveNext()) {
            spent += std::chrono::steady_clock::now() - start;
            app.Tick();
            start = std::chrono::steady_clock::now();
        }
        return spent + (std::chrono::steady_clock::now() - start);
    }
    // Plays the steps out and makes the enemies unseen again.
    void Reset()
    {
        for (int frame = 0; frame < 30 && !Blackbox::BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app.Tick();
        for (NodeVexilWarrior* enemy : enemies) {
            enemy->SetHasBeenInMainLumivell(false);
            enemy->SetHasBeenInWeakLumivell(false);
        }
    }
};

double FramePercent(const benchmark::State& state, std::chrono::steady_clock::duration elapsed)
{
    const std::chrono::duration<double> seconds = elapsed;
    return seconds.count() / static_cast<double>(state.iterations()) / 0.033 * 100.0;
}

void BM_RefreshStateBothFlags(benchmark::State& state)
{
    Battle battle;
    std::chrono::steady_clock::duration elapsed{};
    for (auto _ : state) {
        elapsed += battle.Run(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(battle.refreshed, true, true));
        state.PauseTiming();
        battle.Reset();
        state.ResumeTiming();
    }
    state.counters["frame_pct"] = FramePercent(state, elapsed);
}
BENCHMARK(BM_RefreshStateBothFlags)->Unit(benchmark::kMicrosecond);

void BM_TurnBeginEachUnit(benchmark::State& state)
{
    Battle battle;
    std::chrono::steady_clock::duration elapsed{};
    for (auto _ : state) {
        for (NodeVexilWarrior* unit : battle.all) elapsed += battle.Run(std::make_shared<Buffs::Tasks::TaskNodeBattleTurnBegin>(unit));
        state.PauseTiming();
        battle.Reset();
        state.ResumeTiming();
    }
    state.counters["frame_pct"] = FramePercent(state, elapsed);
    state.counters["units"] = static_cast<double>(battle.all.size());
}
BENCHMARK(BM_TurnBeginEachUnit)->Unit(benchmark::kMicrosecond);

} // namespace
