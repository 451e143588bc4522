// The enemy abilities' choices on a 40 x 40 battle grid held by the battle's grid manager, with 40
// units on it: a sniper of the shipped content (its neural unmaker a line of range 8, taken from
// its item as the battle's node set-up gives it) among 19 enemy warriors and 20 of the player's
// commanders spread over the floor.
// - BM_SniperOverwatchChoice: the point the overwatch watches: the nearest open enemy, its path
//   to the sniper, the rifle's reach (searched on a copy of its skill) and the watched cell.
// - BM_SniperBlinkShiftCandidates: the cells a blink shift may land on: every walkable cell 8 to
//   16 units away that touches no enemy's outline.
// Goal: each under 5 % of a 33 ms frame.
// Counters: frame_pct, the share of a frame one iteration takes; cells, the candidates found.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "data/EquipmentContainer.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/enemy/TaskSkillSorvethBlinkShiftingExecute.h"
#include "tasks/enemy/TaskSkillSorvethOverwatchExecute.h"

#include <benchmark/benchmark.h>
#include <glm/vec3.hpp>

#include <chrono>
#include <memory>
#include <vector>

namespace sniper_bench {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;

struct Battle : BenchBattle {
    static constexpr int kSize = 40;

    GridManager* manager = nullptr;
    GridRoom* grid = nullptr;
    NodeVexilSorveth* sniper = nullptr;

    Battle()
    {
        grid = OpenFloor(kSize, manager);
        Cindral::Dungeon::Battle::BattleManager::gridManager = manager;
        sniper = dynamic_cast<NodeVexilSorveth*>(Unit<VexilSorveth, VexilSorvethDataBase>("VexilSorveth_Default", 20, 20, vexil));
        // The skills its items give, as the battle's node set-up adds them.
        if (sniper) {
            for (const auto& item : sniper->GetEquipments().Gets()) {
                if (!item) continue;
                for (const auto& skill : item->GetAdditionalSkills()) {
                    sniper->GetSkills().Add(skill);
                    sniper->GetSkills().Enable(skill);
                }
            }
        }
        for (int i = 0; i < 19; ++i) {
            Unit<VexilWarrior, VexilWarriorDataBase>("Vexil Warrior", 2 + (i % 5) * 3, 2 + (i / 5) * 3, vexil);
        }
        for (int i = 0; i < 20; ++i) {
            Unit<Forgewright, ForgewrightDataBase>("Forgewright_Aldren", 22 + (i % 5) * 3, 25 + (i / 5) * 3, cindral);
        }
    }

    template <class E, class D>
    NodeControllable* Unit(const char* definition, int x, int z, const std::shared_ptr<Player>& side)
    {
        auto* unit = SpawnOnCell<E>(app, units, content.FindByName<D>(definition), grid->GetNode(x, z), side);
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }
};

// The cells the sniper's rifle reaches; none means the bench would measure nothing.
std::size_t RifleReachCells(Battle& battle)
{
    return Enemy::Tasks::TaskSkillSorvethOverwatchExecute::RifleReach(battle.sniper).size();
}

double FramePercent(const benchmark::State& state, std::chrono::steady_clock::time_point start)
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(state.iterations()) / 0.033 * 100.0;
}

void BM_SniperOverwatchChoice(benchmark::State& state)
{
    Battle battle;
    if (!battle.sniper) return state.SkipWithError("no sniper");
    if (RifleReachCells(battle) == 0) return state.SkipWithError("the sniper has no reach");
    glm::vec3 point(0.0f);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        point = Enemy::Tasks::TaskSkillSorvethOverwatchExecute::ChooseWatchedPoint(battle.sniper);
        benchmark::DoNotOptimize(point);
    }
    state.counters["frame_pct"] = FramePercent(state, start);
}

void BM_SniperBlinkShiftCandidates(benchmark::State& state)
{
    Battle battle;
    if (!battle.sniper) return state.SkipWithError("no sniper");
    std::size_t cells = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        cells = Enemy::Tasks::TaskSkillSorvethBlinkShiftingExecute::Candidates(battle.sniper).size();
        benchmark::DoNotOptimize(cells);
    }
    state.counters["frame_pct"] = FramePercent(state, start);
    state.counters["cells"] = static_cast<double>(cells);
}

} // namespace sniper_bench

BENCHMARK(sniper_bench::BM_SniperOverwatchChoice)->Unit(benchmark::kMicrosecond);
BENCHMARK(sniper_bench::BM_SniperBlinkShiftCandidates)->Unit(benchmark::kMicrosecond);

// The bodyguard's rescue choosing where to take its charge, on a 40 x 40 battle grid held by the
// battle's grid manager with 40 units of the shipped content on it: the bodyguard, 2 allied
// support units, 17 enemy warriors of its side and 20 of the player's commanders, every unit's
// cell held. One iteration is one choice: the safest cell near the support units (each walkable
// cell measured against both, each candidate against the 20 enemies); the fallback bench takes
// the support units away, so the choice is the random far cell. Goal: under 5 % of a 33 ms frame.
// Counters: frame_pct, the share of a frame one iteration takes.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeControllableData.h"
#include "entities/VexilHelmrik.h"
#include "entities/VexilHelmrikDataBase.h"
#include "entities/VexilUmbrath.h"
#include "entities/VexilUmbrathDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/pathfinding/Pathfinder.h"
#include "tasks/enemy/HelmrikCellChoice.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace guard_bench {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;

struct Battle : BenchBattle {
    static constexpr int kSize = 40;

    GridManager* manager = nullptr;
    GridRoom* grid = nullptr;
    NodeControllable* bodyguard = nullptr;
    std::vector<NodeControllable*> supports;

    Battle()
    {
        grid = OpenFloor(kSize, manager);
        bodyguard = Unit<VexilHelmrik, VexilHelmrikDataBase>("VexilHelmrik_Default", 20, 20, vexil);
        supports.push_back(Unit<VexilUmbrath, VexilUmbrathDataBase>("VexilUmbrath_Default", 30, 32, vexil));
        supports.push_back(Unit<VexilUmbrath, VexilUmbrathDataBase>("VexilUmbrath_Default", 8, 34, vexil));
        for (int i = 0; i < 17; ++i) Unit<VexilWarrior, VexilWarriorDataBase>("Vexil Warrior", 14 + i % 6, 22 + i / 6, vexil);
        for (int i = 0; i < 20; ++i) Unit<Forgewright, ForgewrightDataBase>("Forgewright_Aldren", 10 + (i % 10) * 2, 6 + i / 10 * 3, cindral);
        if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
    }

    template <class E, class D>
    NodeControllable* Unit(const char* definition, int x, int z, const std::shared_ptr<Player>& side)
    {
        GridNode* cell = grid->GetNode(x, z);
        auto* unit = SpawnOnCell<E>(app, units, content.FindByName<D>(definition), cell, side);
        unit->Record().isActive = true;
        unit->RefreshSearch();
        cell->SetWalkable(false, true);
        return unit;
    }
};

double FramePercent(const benchmark::State& state, std::chrono::steady_clock::time_point start)
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(state.iterations()) / 0.033 * 100.0;
}

// The rescue's choice as its execution makes it: near the support units, else the far cell.
void MeasureChoice(benchmark::State& state, Battle& battle)
{
    auto* owner = dynamic_cast<INodeSkillable*>(battle.bodyguard);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        GridNode* cell = Enemy::Tasks::HelmrikCellChoice::FindGridNodeNearUmbrath(owner, true);
        if (!cell) cell = Enemy::Tasks::HelmrikCellChoice::FindGridNode(owner, true);
        benchmark::DoNotOptimize(cell);
    }
    state.counters["frame_pct"] = FramePercent(state, start);
}

void BM_AssistCellChoiceNearTwoSupportUnits(benchmark::State& state)
{
    Battle battle;
    MeasureChoice(state, battle);
}
BENCHMARK(BM_AssistCellChoiceNearTwoSupportUnits)->Unit(benchmark::kMicrosecond);

void BM_AssistCellChoiceFarFromTheEnemies(benchmark::State& state)
{
    Battle battle;
    for (NodeControllable* support : battle.supports) support->GetLife()->Set(EntityLife::TYPE::HEALTH, 0);
    MeasureChoice(state, battle);
}
BENCHMARK(BM_AssistCellChoiceFarFromTheEnemies)->Unit(benchmark::kMicrosecond);

} // namespace guard_bench
