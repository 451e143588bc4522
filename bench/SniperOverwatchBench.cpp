// The overwatch refresh the node refresh runs after every move, kill and push-back, on snipers of
// the shipped content (their neural unmaker a line of range 8) on a 20 x 20 battle grid held by
// the battle's grid manager, with 40 units on it: 4 snipers on overwatch, each watching along its
// row or column, among 18 enemy warriors and 18 of the player's commanders. One iteration
// rebuilds and registers the 4 zones. Goal: under 2 % of a 33 ms frame.
// Counters: frame_pct, the share of a frame one iteration takes; cells, the zones' cells.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "data/EquipmentContainer.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/IAreaTrigger.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;

struct Battle : BenchBattle {
    static constexpr int kSize = 20;

    GridManager* manager = nullptr;
    GridRoom* grid = nullptr;

    Battle() { grid = OpenFloor(kSize, manager); }

    template <class E, class D>
    NodeControllable* Unit(const char* definition, int x, int z, const std::shared_ptr<Player>& side)
    {
        auto* unit = SpawnOnCell<E>(app, units, content.FindByName<D>(definition), grid->GetNode(x, z), side);
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }
};

double FramePercent(const benchmark::State& state, std::chrono::steady_clock::time_point start)
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(state.iterations()) / 0.033 * 100.0;
}

void BM_OverwatchRefreshOfFourSnipers(benchmark::State& state)
{
    Battle battle;
    // Each sniper on an edge, watching across the grid.
    const std::pair<int, int> posts[] = {{1, 10}, {18, 9}, {10, 1}, {9, 18}};
    const std::pair<int, int> towards[] = {{19, 10}, {0, 9}, {10, 19}, {9, 0}};
    std::vector<NodeVexilSorveth*> snipers;
    for (int i = 0; i < 4; ++i) {
        auto* sniper = dynamic_cast<NodeVexilSorveth*>(battle.Unit<VexilSorveth, VexilSorvethDataBase>(
            "VexilSorveth_Default", posts[i].first, posts[i].second, battle.vexil));
        // Its neural unmaker comes from its item, as the battle's node set-up adds it.
        for (const auto& item : sniper->GetEquipments().Gets()) {
            if (!item) continue;
            for (const auto& skill : item->GetAdditionalSkills()) {
                sniper->GetSkills().Add(skill);
                sniper->GetSkills().Enable(skill);
            }
        }
        auto record = std::dynamic_pointer_cast<NodeVexilSorvethData>(sniper->Data());
        record->overwatch = true;
        record->lookAtDir = battle.grid->GetNode(towards[i].first, towards[i].second)->Position() - sniper->GetPosition();
        snipers.push_back(sniper);
    }
    for (int i = 0; i < 18; ++i) {
        battle.Unit<VexilWarrior, VexilWarriorDataBase>("Vexil Warrior", 3 + i % 6, 3 + i / 6, battle.vexil);
        battle.Unit<Forgewright, ForgewrightDataBase>("Forgewright_Aldren", 11 + i % 6, 12 + i / 6, battle.cindral);
    }
    std::size_t cells = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        cells = 0;
        for (NodeVexilSorveth* sniper : snipers) {
            sniper->RefreshAreaTrigger();
            IAreaTrigger* zone = sniper->GetOverwatchArea();
            cells += zone ? zone->GetGridNodes().size() : 0;
        }
        benchmark::DoNotOptimize(cells);
    }
    state.counters["frame_pct"] = FramePercent(state, start);
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_OverwatchRefreshOfFourSnipers)->Unit(benchmark::kMicrosecond);

} // namespace
