// The rescan a flying platform asks once it has flown: a 20 x 20 battle room (its walking and
// flying grids), ten quick-metal blocks of which every other one stands raised, and 40 units of
// the shipped content spread over the floor (20 of the player's, 20 of the enemy's). The listed
// cells are those a 3 x 2 deck left and those it reached six cells further on, as the flight
// hands them to the rescan. The rescan spreads over three frames (the scan and its flush; the
// blocks closing their cells again; the cells under the units blocked again); each frame's share
// is timed apart, the frames' own ticks in between are not. Goal: the heaviest frame under 25 %
// of a 33 ms frame.
// Counters: frame_pct, the heaviest of the rescan's frames as a share of a 33 ms frame (averaged
// over the runs); worst_pct, the heaviest frame met in any run; cells, the cells listed;
// unfinished, rescans still running after their third frame (0).

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "blackbox/BlackboxManager.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/QuickMetal.h"
#include "entities/QuickMetalData.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/TaskGridManagerScan.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;

struct Room : BenchBattle {
    static constexpr int kSize = 20;

    GridManager* manager = nullptr;
    GridRoom* grid = nullptr;
    std::vector<GridNode*> flown;
    int blocks = 0;
    int fighters = 0;

    Room()
    {
        grid = OpenFloor(kSize, manager);
        const float half = kSize * 0.5f;
        auto graph = GridManager::CreateFlyingGrid(kSize, kSize, glm::vec3(half, -0.5f, half));
        Brasswick::Engine::Pathfinder::Active()->Scan();
        manager->SetGrid(GridManager::GRID::Grid_Flying,
                         std::make_unique<GridRoom>(kSize, kSize, graph, std::make_shared<GridConfigDefault>(), true));
        // The rescan reads the battle's grid manager, as a flight's does.
        Cindral::Dungeon::Battle::BattleManager::gridManager = manager;
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app.Tick();

        // A strip of ten blocks along row 10, every other one raised.
        for (int x = 5; x < 15; ++x) {
            auto* object = scene->CreateGameObject("Metal " + std::to_string(x));
            object->GetTransform().SetPosition(grid->GetNode(x, 10)->Position());
            auto* block = object->AddComponent<QuickMetal>();
            block->Prepare();
            if (x % 2 == 0) block->data->height = 1.0f;
            ++blocks;
        }
        const auto forgewright = content.FindByName<ForgewrightDataBase>("Forgewright_Aldren");
        const auto warrior = content.FindByName<VexilWarriorDataBase>("Vexil Warrior");
        if (!forgewright || !warrior) return;
        // The player's units on rows 1 and 3, the enemy's on rows 16 and 18, every other column.
        for (int i = 0; i < 20; ++i) {
            const int x = (i % 10) * 2;
            Awake(SpawnOnCell<Forgewright>(app, units, forgewright, grid->GetNode(x, i < 10 ? 1 : 3), cindral));
            Awake(SpawnOnCell<VexilWarrior>(app, units, warrior, grid->GetNode(x + 1, i < 10 ? 16 : 18), vexil));
        }
        // The deck's cells before the flight (x 3 to 5, z 6 and 7) and after it (x 9 to 11).
        for (int from : {3, 9}) {
            for (int x = from; x < from + 3; ++x) {
                for (int z = 6; z < 8; ++z) flown.push_back(grid->GetNode(x, z));
            }
        }
    }

    template <class U>
    void Awake(U* unit)
    {
        unit->Record().isActive = true;
        unit->RefreshSearch();
        ++fighters;
    }
};

void BM_RescanAfterAFlyingPlatformsMoveIn20By20Room(benchmark::State& state)
{
    Room room;
    if (room.fighters != 40 || room.blocks != 10) {
        state.SkipWithError("the room's units are missing from the content");
        return;
    }
    Brasswick::Engine::RoutineRunner runner;
    double heaviestSum = 0.0;
    double worst = 0.0;
    int unfinished = 0;
    for (auto _ : state) {
        auto task = std::make_shared<Battle::Tasks::TaskGridManagerScan>(room.manager, std::make_optional(room.flown));
        double heaviest = 0.0;
        auto start = std::chrono::steady_clock::now();
        const Brasswick::Engine::RoutineHandle handle = runner.Start(&room, task->Execute());
        heaviest = std::max(heaviest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        for (int frame = 0; frame < 2 && runner.IsRunning(handle); ++frame) {
            state.PauseTiming();
            room.app.Tick();
            state.ResumeTiming();
            start = std::chrono::steady_clock::now();
            runner.Tick();
            heaviest = std::max(heaviest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        if (runner.IsRunning(handle)) {
            ++unfinished;
            runner.Stop(handle);
        }
        // The frame after: the queued steps played and the graph flushed before the next flight.
        room.app.Tick();
        state.ResumeTiming();
        heaviestSum += heaviest;
        worst = std::max(worst, heaviest);
    }
    state.counters["frame_pct"] = heaviestSum / static_cast<double>(state.iterations()) / 0.033 * 100.0;
    state.counters["worst_pct"] = worst / 0.033 * 100.0;
    state.counters["cells"] = static_cast<double>(room.flown.size());
    state.counters["unfinished"] = unfinished;
}
BENCHMARK(BM_RescanAfterAFlyingPlatformsMoveIn20By20Room)->Unit(benchmark::kMicrosecond);

} // namespace
