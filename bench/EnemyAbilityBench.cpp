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
