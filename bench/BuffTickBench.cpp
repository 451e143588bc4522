// The full-turn-end tick of a battle: 40 units of the shipped content on a 30 x 30 battle grid
// held by the battle's grid manager (20 of the player's, 20 enemies), each holding 10 buffs: 5
// counted per full turn, 3 counted per turn end and 2 permanent, each with one damage modifier.
// - the full-turn-end tick of each of the 40 units, one after another, with the child tasks and
//   actions it runs (every full-turn buff counted down; their counts are high, so none goes).
//   Goal: under 1 % of a 33 ms frame.
// Counters: frame_pct, the share of a frame the 40 ticks of one iteration take; ticks_counted,
// how many times a unit's full-turn buff went down per iteration (1: every tick counted);
// unfinished, ticks that did not end at once (0).

#include "BenchBattle.h"
#include "BenchUnits.h"
#include "InstantTaskRun.h"

#include "blackbox/BlackboxManager.h"
#include "data/AttributeDamage.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Scene.h"
#include "tasks/buffs/TaskINodeBuffableEndFullTurn.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using RULE = Data::Buff::DECREASE_BEHAVIOUR;

struct Battle : BenchBattle, InstantTaskRun {
    static constexpr int kSize = 30;
    static constexpr int kCount = 1 << 28;

    Grids::GridManager* manager = nullptr;
    Grids::GridRoom* grid = nullptr;
    std::vector<NodeVexilWarrior*> all;

    Battle()
    {
        grid = OpenFloor(kSize, manager);
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app.Tick();
        const auto definition = content.FindByName<VexilWarriorDataBase>("Vexil Warrior");
        std::vector<std::shared_ptr<Data::Buff>> buffs;
        for (int i = 0; i < 10; ++i) {
            auto buff = std::make_shared<Data::Buff>();
            buff->GetGuid();
            buff->nbTurn = i < 8 ? kCount : -1;
            buff->decreaseBehaviour = i < 5 ? RULE::FULL_TURN : (i < 8 ? RULE::END_TURN : RULE::ALL_TURN);
            buff->AddModifier(std::make_shared<Data::AttributeDamage>(1.0f));
            buffs.push_back(buff);
        }
        // The player's units on rows 4 and 7, the enemies on rows 5 and 9, every third column.
        for (int i = 0; i < 20; ++i) {
            const int x = 1 + (i % 10) * 3;
            all.push_back(SpawnOnCell<VexilWarrior>(app, units, definition, grid->GetNode(x, i < 10 ? 4 : 7), cindral));
            all.push_back(SpawnOnCell<VexilWarrior>(app, units, definition, grid->GetNode(x, i < 10 ? 5 : 9), vexil));
        }
        for (NodeVexilWarrior* unit : all) {
            for (const auto& buff : buffs) unit->GetBuffs().Add(buff);
        }
    }
};

void BM_EndFullTurnFortyUnitsTenBuffs(benchmark::State& state)
{
    Battle battle;
    std::chrono::steady_clock::duration elapsed{};
    for (auto _ : state) {
        for (NodeVexilWarrior* unit : battle.all) {
            elapsed += battle.Run(std::make_shared<Buffs::Tasks::TaskINodeBuffableEndFullTurn>(unit));
        }
    }
    // How far the first full-turn buff of a unit was counted down: one per tick run.
    for (const auto& held : battle.all.front()->GetBuffs().GetList()) {
        if (held->decreaseBehaviour != RULE::FULL_TURN || held->nbTurn == -1) continue;
        state.counters["ticks_counted"] = static_cast<double>(Battle::kCount - held->nbTurn) / static_cast<double>(state.iterations());
        break;
    }
    state.counters["unfinished"] = battle.unfinished;
    const std::chrono::duration<double> seconds = elapsed;
    state.counters["frame_pct"] = seconds.count() / static_cast<double>(state.iterations()) / 0.033 * 100.0;
}
BENCHMARK(BM_EndFullTurnFortyUnitsTenBuffs)->Unit(benchmark::kMicrosecond);

} // namespace
