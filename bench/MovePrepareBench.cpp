// The move aiming of a controlled turn on a 40 x 40 walking grid held by the battle's grid
// manager: the commander in the middle with a range of 6 and one point on its side, 10 enemies
// (9 warriors and a sniper in overwatch watching a strip of cells; the turrets are not enemies
// the registry lists yet).
// - BM_InitializeFrames: the nine-frame area routine (floods, outlines, area, markers,
//   dangers); frame_pct is the share of a 33 ms frame its costliest frame takes. Goal: under 25 %.
// - BM_Hover: one hover of an area cell (the flood's path to it and its price), alternating
//   between two cells so each one computes. Goal: under 2 % of a frame.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "blackbox/StandInCalls.h"
#include "data/Attribute.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/SkillContainer.h"
#include "entities/AreaTriggerAll.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridConfigDefault.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/util/Guid.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;

constexpr double kFrame = 0.033;

struct Battle : BenchBattle {
    static constexpr int kSize = 40;

    GridManager* manager = nullptr;
    GridRoom* grid = nullptr;
    NodeForgewright* commander = nullptr;
    std::shared_ptr<Data::AttributeMovementRangeMax> range;

    Battle()
    {
        grid = OpenFloor(kSize, manager);

        commander = SpawnOnCell<Forgewright>(app, units, content.FindByName<ForgewrightDataBase>("Forgewright_Aldren"),
                                             grid->GetNode(20, 20), cindral);
        range = Data::Attribute::CreateDefault<Data::AttributeMovementRangeMax>(Brasswick::Engine::Guid::New(), 6.0f);
        range->SetType(Data::Attribute::TYPE::SET);
        commander->GetAttributes().AddModifier(*range);
        commander->GetNodePlayer()->GetNodePlayerData()->tacticalPoint = 1;

        for (int i = 0; i < 9; ++i) {
            SpawnOnCell<VexilWarrior>(app, units, content.FindByName<VexilWarriorDataBase>("Vexil Warrior"),
                                      grid->GetNode(4 + 4 * i, i % 2 == 0 ? 30 : 10), vexil);
        }
        auto* sniper = dynamic_cast<NodeVexilSorveth*>(SpawnOnCell<VexilSorveth>(
            app, units, content.FindByName<VexilSorvethDataBase>("VexilSorveth_Default"), grid->GetNode(20, 36), vexil));
        if (sniper) {
            zone = scene->CreateGameObject("Overwatch")->AddComponent<AreaTriggerAll>();
            for (int x = 10; x < 30; ++x) zone->GetGridNodes().push_back(grid->GetNode(x, 24));
            sniper->overwatchArea = std::shared_ptr<IAreaTrigger>(std::shared_ptr<void>(), zone);
            if (auto data = std::dynamic_pointer_cast<NodeVexilSorvethData>(sniper->Data())) data->overwatch = true;
        }
    }

    AreaTrigger* zone = nullptr;
};

void BM_InitializeFrames(benchmark::State& state)
{
    Battle battle;
    double worst = 0.0;
    std::size_t area = 0;
    for (auto _ : state) {
        TaskINodeSkillableSkillMovePrepare aim(battle.commander);
        Brasswick::Engine::Routine routine = aim.Initialize();
        bool running = true;
        while (running) {
            const auto start = std::chrono::steady_clock::now();
            running = routine.MoveNext();
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            worst = std::max(worst, spent.count());
        }
        area = aim.baseWalkableNodes.size();
        benchmark::DoNotOptimize(area);
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();
    }
    state.counters["frame_pct"] = worst / kFrame * 100.0;
    state.counters["area"] = static_cast<double>(area);
}
BENCHMARK(BM_InitializeFrames)->Unit(benchmark::kMillisecond);

void BM_Hover(benchmark::State& state)
{
    Battle battle;
    TaskINodeSkillableSkillMovePrepare aim(battle.commander);
    Brasswick::Engine::Routine routine = aim.Initialize();
    while (routine.MoveNext()) {
    }
    GridNode* cells[] = {battle.grid->GetNode(24, 23), battle.grid->GetNode(16, 17)};
    int turn = 0;
    int price = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        aim.OnHovered(cells[turn]);
        turn = 1 - turn;
        price = aim.tacticalPointCastHover;
        benchmark::DoNotOptimize(price);
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["frame_pct"] = elapsed.count() / static_cast<double>(state.iterations()) / kFrame * 100.0;
    state.counters["hovered"] = aim.hoveredNode ? 1.0 : 0.0;
}
BENCHMARK(BM_Hover)->Unit(benchmark::kMicrosecond);

} // namespace
