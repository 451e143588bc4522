// The star-god's battlefield update on an open 30 x 30 floor: the boss woken at full health on
// its first lift, and 200 cells (the first rows of the floor) in its area outside the map.
// - One update when nothing changes, as the reaction pass runs it after every action: the lift
//   step stands, the outside cells are made unwalkable again and the path-finding flushed.
//   Goal: under 1 % of a 33 ms frame (330 us).

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "entities/AreaTriggerAll.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilOrrivaxLift.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxDataBase.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/TaskOrrivaxUpdateBattlefield.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace Cindral::Dungeon;

struct OrrivaxBattlefield : BenchBattle {
    static constexpr int SIZE = 30;
    static constexpr int OUTSIDE = 200;

    Grids::GridManager* manager = nullptr;
    Grids::GridRoom* grid = nullptr;
    Entities::NodeVexilOrrivax* boss = nullptr;

    OrrivaxBattlefield()
    {
        grid = OpenFloor(SIZE, manager);
        boss = SpawnOnCell<Entities::VexilOrrivax>(
            app, units, content.FindByName<Entities::VexilOrrivaxDataBase>("VexilOrrivax_Default"), grid->GetNode(14, 14), vexil);
        boss->lift1 = MakeLift("Lift1");
        boss->lift1->Activate(true);
        auto* area = scene->CreateGameObject("OutsideArea")->AddComponent<Entities::AreaTriggerAll>();
        for (int i = 0; i < OUTSIDE; ++i) area->GetGridNodes().push_back(grid->GetNode(i % SIZE, i / SIZE));
        boss->areaOutsideMap = area;
        boss->OrrivaxRecord().isActivated = true;
        boss->OrrivaxRecord().liftStep = 1;
        for (int frame = 0; frame < 3; ++frame) app.Tick();
    }

    Entities::NodeVexilOrrivaxLift* MakeLift(const std::string& name)
    {
        return scene->CreateGameObject(name)->AddComponent<Entities::NodeVexilOrrivaxLift>();
    }
};

void BM_OrrivaxBattlefieldUpdateUnchanged(benchmark::State& state)
{
    OrrivaxBattlefield room;
    for (auto _ : state) {
        Battle::Tasks::TaskOrrivaxUpdateBattlefield update(false);
        auto routine = update.Execute();
        while (routine.MoveNext()) {
        }
    }
    int closed = 0;
    for (Grids::GridNode* cell : room.boss->areaOutsideMap->GetGridNodes()) closed += cell->Walkable() ? 0 : 1;
    state.counters["outsideCellsClosed"] = closed;
    state.counters["liftStep"] = room.boss->OrrivaxRecord().liftStep;
}
BENCHMARK(BM_OrrivaxBattlefieldUpdateUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace
