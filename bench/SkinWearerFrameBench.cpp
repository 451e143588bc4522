// The skin-wearers' frame: 8 of them following the one target their side hunts (a player unit
// that steps one cell every frame, so line and marker move every time), each aiming its attack
// line and its direction marker from its pivot to the target's. Only the eight follows are
// timed; the target's step runs outside the clock.
// Goal: under 0.1 % of a 33 ms frame (33 us).

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "blackbox/BlackboxManager.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/Grid.h"
#include "saves/UniqueId.h"
#include "vfx/VFXAttackLine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Cindral::Dungeon;

struct Hunt : BenchBattle {
    Grids::Grid grid{20, 20};
    std::vector<Entities::NodeVexilRaggant*> hunters;
    Entities::NodeVexilWarrior* prey = nullptr;

    Hunt()
    {
        // The task manager loads the mission's configuration, with the effect library.
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>();
        for (int frame = 0; frame < 300 && !Brasswick::Libraries::VFXLibrary::Instance(); ++frame) app.Tick();
        const auto raggant = content.FindByName<Entities::VexilRaggantDataBase>("Vexil Raggant");
        for (int i = 0; i < 8; ++i) {
            hunters.push_back(dynamic_cast<Entities::NodeVexilRaggant*>(
                SpawnOnCell<Entities::VexilRaggant>(app, units, raggant, grid.GetNode(2 + i * 2, 15), vexil)));
        }
        prey = SpawnOnCell<Entities::VexilWarrior>(app, units, content.FindByName<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                   grid.GetNode(10, 4), cindral);
        auto* identity = prey->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
        Cindral::Config::Search::Nodes.Remove(prey->Get());
        identity->OverrideGuid(Brasswick::Engine::Guid::New());
        Cindral::Config::Search::Nodes.Add(prey->Get());
        Exploration::DungeonManager::GetCindral()->GetNodePlayerData()->RaggantsTarget(prey);
        for (int frame = 0; frame < 3; ++frame) app.Tick();
        for (auto* hunter : hunters) hunter->ShowVfxTarget();
    }
};

void BM_SkinWearersFollowTheirTarget(benchmark::State& state)
{
    Hunt hunt;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        hunt.prey->GetGameObject()->GetTransform().SetPosition({4.0f + static_cast<float>(step++ % 12), 0.0f, 4.0f});
        state.ResumeTiming();
        for (auto* hunter : hunt.hunters) hunter->FollowTarget();
    }
    int shown = 0;
    for (auto* hunter : hunt.hunters) shown += hunter->GetVfxTarget() && hunter->GetVfxTarget()->IsShown() ? 1 : 0;
    state.counters["linesShown"] = shown;
}
BENCHMARK(BM_SkinWearersFollowTheirTarget)->Unit(benchmark::kMicrosecond);

} // namespace
