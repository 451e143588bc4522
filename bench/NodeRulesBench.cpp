// Two node rules the AI and the HUD ask every frame, on duellists of the shipped content in
// the battle scene of the targeting tests, the mission's three sides set:
// - the best base attack of a unit with three base attacks on one target three cells away in
//   the open (the scene's wall stands by rows 0 to 2), each searched with line of sight at
//   "Obstacle2" and above. Goal: under 0.5 % of a 33 ms frame.
// - whether a unit of six skills has anything left to do, once for a unit whose first attack is
//   usable and once for one (dead) whose every skill must be asked. Goal: under 0.05 %.
// Counter: frame_pct, the share of a frame one call takes.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "boot/GameTypes.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityLife.h"
#include "entities/INodeSkillableExtension.h"
#include "entities/NodeControllableData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/rendering/EngineConfig.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/Search.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/TypeRegistry.h"
#include "saves/GameplayConfig.h"
#include "tasks/exploration/DungeonManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;

struct Battle : BenchBattle {
    Grid grid{12, 12};

    Battle() : BenchBattle("TestBattleTargets") {}
    // The units go before the grid their cells belong to.
    ~Battle() { units.clear(); }

    // A duellist with only the named skills enabled.
    NodeVexilWarrior* Duellist(int x, int z, const std::shared_ptr<Player>& side, const std::set<std::string>& enabled)
    {
        NodeVexilWarrior* unit = SpawnOnCell<VexilWarrior>(
            app, units, content.FindByName<VexilWarriorDataBase>("Vexil Warrior Duellist"), grid.GetNode(x, z), side);
        for (const auto& skill : unit->GetSkills().GetAllSkills()) {
            if (!enabled.contains(skill->GetRefSkill()->name)) unit->GetSkills().Disable(skill);
        }
        return unit;
    }
};

double FramePercent(const benchmark::State& state, std::chrono::steady_clock::time_point start)
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(state.iterations()) / 0.033 * 100.0;
}

void BM_GetBestBaseAttackOn(benchmark::State& state)
{
    Battle battle;
    NodeVexilWarrior* duellist = battle.Duellist(1, 6, battle.cindral, {"Duel Cut", "Duel Thrust", "Duel Lunge", "Stride"});
    NodeVexilWarrior* target = battle.Duellist(4, 6, battle.vexil, {});
    std::shared_ptr<TargetDestroyableInfo> info;
    int min = 0;
    int max = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto best = INodeSkillableExtension::GetBestBaseAttackOn(duellist, target, info, min, max);
        benchmark::DoNotOptimize(best);
    }
    state.counters["frame_pct"] = FramePercent(state, start);
    state.counters["found"] = info ? 1.0 : 0.0;
    state.counters["max"] = max;
}
BENCHMARK(BM_GetBestBaseAttackOn)->Unit(benchmark::kMicrosecond);

void BM_HasNoMoreAction(benchmark::State& state)
{
    Battle battle;
    NodeVexilWarrior* unit = battle.Duellist(
        1, 1, battle.vexil, {"Duel Cut", "Duel Thrust", "Duel Lunge", "Duel Kick", "Duel Shout", "Stride"});
    if (state.range(0) == 1) unit->GetLife()->Set(EntityLife::TYPE::HEALTH, 0);
    bool done = false;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        done = INodeSkillableExtension::HasNoMoreAction(unit, false);
        benchmark::DoNotOptimize(done);
    }
    state.counters["frame_pct"] = FramePercent(state, start);
    state.counters["skills"] = static_cast<double>(unit->GetSkills().GetEnabledSkills().size());
    state.counters["done"] = done ? 1.0 : 0.0;
}
// 0: the first attack is usable; 1: every skill is asked.
BENCHMARK(BM_HasNoMoreAction)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

} // namespace
