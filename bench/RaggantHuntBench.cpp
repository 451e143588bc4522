// The Raggants' hunt after one hit: 40 units of the shipped content on a 20 x 20 battle grid (20
// of the player's forgewrights, 10 Raggants and 10 warriors of the enemy's), the entity
// configuration's hunt buffs in place. Each hit comes from the other of two forgewrights on the
// first Raggant, so every run moves the hunt: the old mark and the Raggants' movement buffs come
// off, the hitter is marked and every Raggant buffed again, and the side's target is queued.
// Goal: under 1 % of a 33 ms frame. The timeline the hit fills is played out between runs, apart
// from the timing.
// Counters: frame_pct, the share of a frame one hit's refresh takes; buffed, the Raggants holding
// the movement buff after the last hit (10); unfinished, refreshes that did not end at once (0).

#include "BenchBattle.h"
#include "BenchUnits.h"
#include "InstantTaskRun.h"

#include "blackbox/BlackboxManager.h"
#include "data/BuffContainer.h"
#include "data/BuffRaggantMovement.h"
#include "entities/EntityConfig.h"
#include "entities/EntityLibrary.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "tasks/battle/TaskRaggantBleedingTargetRefresh.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;

struct Hunt : BenchBattle, InstantTaskRun {
    static constexpr int kSize = 20;

    Grids::GridManager* manager = nullptr;
    Grids::GridRoom* grid = nullptr;
    std::vector<NodeForgewright*> squad;
    std::vector<NodeVexilRaggant*> raggants;
    std::vector<NodeVexilWarrior*> warriors;

    Hunt()
    {
        grid = OpenFloor(kSize, manager);
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app.Tick();
        auto* library = scene->CreateGameObject("EntityLibrary")->AddComponent<Brasswick::Libraries::EntityLibrary>();
        library->entityConfig = content.FindByName<EntityConfig>("EntityConfig_Default");
        const auto forgewright = content.FindByName<ForgewrightDataBase>("Forgewright_Aldren");
        const auto raggant = content.FindByName<VexilRaggantDataBase>("Vexil Raggant");
        const auto warrior = content.FindByName<VexilWarriorDataBase>("Vexil Warrior");
        if (!forgewright || !raggant || !warrior) return;
        // The squad on rows 2 and 4, the Raggants on row 12 and the warriors on row 15, every
        // other column.
        for (int i = 0; i < 20; ++i) {
            squad.push_back(Awake(SpawnOnCell<Forgewright>(app, units, forgewright, grid->GetNode((i % 10) * 2, i < 10 ? 2 : 4), cindral)));
        }
        for (int i = 0; i < 10; ++i) {
            raggants.push_back(Awake(SpawnOnCell<VexilRaggant>(app, units, raggant, grid->GetNode(i * 2, 12), vexil)));
            warriors.push_back(Awake(SpawnOnCell<VexilWarrior>(app, units, warrior, grid->GetNode(i * 2, 15), vexil)));
        }
    }

    bool Ready() const
    {
        const EntityConfig* config = EntityConfig::Current();
        return squad.size() == 20 && raggants.size() == 10 && warriors.size() == 10 && config &&
               config->buffRaggantBleedingTarget && config->buffRaggantMovement;
    }

    template <class U>
    U* Awake(U* unit)
    {
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }
};

void BM_RaggantHuntRefreshForOneHitAmong40Units(benchmark::State& state)
{
    Hunt hunt;
    if (!hunt.Ready()) {
        state.SkipWithError("the hunt's units or buffs are missing from the content");
        return;
    }
    std::chrono::steady_clock::duration elapsed{};
    std::size_t hit = 0;
    for (auto _ : state) {
        NodeForgewright* hitter = hunt.squad[hit++ % 2];
        elapsed += hunt.Run(std::make_shared<Battle::Tasks::TaskRaggantBleedingTargetRefresh>(hitter, hunt.raggants.front(), false));
        state.PauseTiming();
        // The hit's presentation played (the side's target recorded), as the next frames do.
        for (int frame = 0; frame < 3; ++frame) hunt.app.Tick();
        state.ResumeTiming();
    }
    int buffed = 0;
    for (NodeVexilRaggant* raggant : hunt.raggants) buffed += raggant->GetBuffs().Has<Data::BuffRaggantMovement>() ? 1 : 0;
    state.counters["buffed"] = buffed;
    state.counters["unfinished"] = hunt.unfinished;
    const std::chrono::duration<double> seconds = elapsed;
    state.counters["frame_pct"] = seconds.count() / static_cast<double>(state.iterations()) / 0.033 * 100.0;
}
BENCHMARK(BM_RaggantHuntRefreshForOneHitAmong40Units)->Unit(benchmark::kMicrosecond);

} // namespace
