// A running battle headless on the AI test room "TestAiRoom", fitted to 10 x 10 up to 40 x 40
// cells (its walls where the scene has them): 10 to 80 units, half a side (the player's Aldren
// and drudges on the bottom rows, warriors under their shipped tree on the top rows), the task
// manager with its configuration scenes (the battle scene and the mission interface with its
// turn-order bar, the units' world HUD and life bars), the three sides, the battle's order
// built from the units and the turn loop started as the battle's start does. Player turns are
// ended through their end-turn button. Args: units, room side.
// Goals, at the shipped fight's 40 units on 20 x 20: an idle battle frame (a player unit's
// control waiting, the timeline empty) under 1 % of a 33 ms frame (330 us); one warrior's AI
// turn, from its play task to the loop's restart, summed over its frames less the idle frame's
// cost for as many frames, under 5 % (1.65 ms). The other sizes show how both grow.

#include "../tests/support/OneActionTask.h"
#include "BattleBenchRoom.h"

#include "ai/AiTypes.h"
#include "blackbox/Action.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/ITask.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "blackbox/Timeline.h"
#include "boot/GameTypes.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/IEntity.h"
#include "entities/INodeControllable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableData.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/rendering/EngineConfig.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/core/Random.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitObject.h"
#include "platform/routines/YieldValue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/util/Guid.h"
#include "saves/UniqueId.h"
#include "tasks/battle/ActionTurnEntitySetup.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TaskBattleTurnPlayAi.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "hub/ObjectiveKillAllEnemies.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/exploration/TaskPlayerInit.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIVexilAwakening.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Clock = std::chrono::steady_clock;

// Frames a stage may take to reach what a case waits for before the case gives up.
constexpr int kFrameLimit = 30000;

struct BattleTurnStage : BattleBenchRoom {
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    std::vector<E::INodeControllable*> fighters;

    // `units` units, half a side, in a room of side x side cells.
    BattleTurnStage(int units, int side)
    {
        // One seed for every stage, so each size plays the same battle on every run.
        Brasswick::Engine::Random::InitState(0x5eed);
        roomSide = side;
        Build(units);
    }

    // Sets the battle up and starts its loop; `error` says what failed.
    void Build(int count)
    {
        const bool loaded = Load([this] {
            Cindral::Dungeon::AI::AiTypes::Register(nodes, kinds);
            E::NodeControllableData::SetBehaviourTrees(
                E::NodeControllableData::ContentBehaviourTrees(CINDRAL_BENCH_CONTENT_DIR, nodes, kinds));
        });
        if (!loaded) return;
        // The test room is laid out for no battle; the turn loop runs only in a room laid out for
        // one, here to kill every enemy.
        if (!room->roomTemplate) {
            auto* layout = room->GetGameObject()->CreateChild("Layout")->AddComponent<Cindral::Dungeon::Exploration::RoomTemplate>();
            layout->data.objectives.push_back(std::make_shared<Cindral::Hub::ObjectiveKillAllEnemies>());
            room->roomTemplate = layout;
        }
        const auto lined = LineUp(true, count / 2);
        if (static_cast<int>(lined.size()) != count) {
            Fail("a unit definition is missing or a unit was not spawned");
            return;
        }
        fighters.assign(lined.begin(), lined.end());
        if (!RunToEnd(std::make_shared<OneActionTask>(std::make_shared<Cindral::Dungeon::Battle::Actions::ActionTurnEntitySetup>(
                Cindral::Dungeon::Battle::BattleManager::turnManager, fighters)))) {
            Fail("the order was not built");
            return;
        }
        BlackboxManager::StartCleanTask(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityNext>());
    }

    // Whether a player's unit waits on its control with nothing left to play.
    static bool PlayerControlWaits()
    {
        const auto button = BlackboxManager::GetSubTask<Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false);
        const auto* timeline = BlackboxManager::GetTimeline();
        return button && timeline && timeline->IsEmpty();
    }
    static bool AiTurnPlays()
    {
        return dynamic_cast<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnPlayAi*>(BlackboxManager::GetCurrentTask().get());
    }
    // Ends the waiting player unit's turn as its button does.
    static void PressEndTurn()
    {
        if (const auto button = BlackboxManager::GetSubTask<Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false)) {
            button->OnBtnEndTurnClicked();
        }
    }

    // A new awakening level holds the battle on its panel until the player clicks it away, as
    // the panel's click does here.
    static void ContinueAwakening()
    {
        auto* panel = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIVexilAwakening>();
        if (panel && panel->IsShown()) panel->Continue();
    }

    // Frames until a player's control waits; false when none comes within the limit.
    bool ReachPlayerControl()
    {
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            if (PlayerControlWaits()) return true;
            app->Tick();
        }
        return false;
    }
    // Frames until a warrior's play task is the current task, ending the player's turns met on
    // the way; false when none comes within the limit.
    bool ReachAiTurn()
    {
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            if (AiTurnPlays()) return true;
            if (PlayerControlWaits()) PressEndTurn();
            ContinueAwakening();
            app->Tick();
        }
        return false;
    }
};

// {units, room side}: the units grown on a room of 10 and of 20 cells a side, then the room
// grown under 40 and under 80 units; {40, 20} is the shipped fight's size.
void Sizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"units", "side"});
    for (const auto& [units, side] : {std::pair{10, 10}, {20, 10}, {10, 20}, {40, 10}, {40, 20}, {80, 20}, {40, 30},
                                      {40, 40}, {80, 40}}) {
        bench->Args({units, side});
    }
}

double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

// The mean cost of an idle frame at a player's waiting control, over `frames` frames.
double IdleFrameSeconds(BattleTurnStage& stage, int frames)
{
    const auto start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) stage.app->Tick();
    return Seconds(Clock::now() - start) / frames;
}

void BM_BattleIdleFrame(benchmark::State& state)
{
    BattleTurnStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    if (!stage.ReachPlayerControl()) return state.SkipWithError("the turn loop never reached a player's control");
    for (auto _ : state) stage.app->Tick();
    state.counters["units"] = static_cast<double>(stage.fighters.size());
    state.counters["cells"] = static_cast<double>(stage.grid->Width() * stage.grid->Depth());
}
BENCHMARK(BM_BattleIdleFrame)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// Each iteration is one warrior's turn: the frames from its play task becoming current to the
// loop's next cycle, less the idle frame's cost for each of them.
void BM_BattleAiTurn(benchmark::State& state)
{
    BattleTurnStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    if (!stage.ReachPlayerControl()) return state.SkipWithError("the turn loop never reached a player's control");
    const double idle = IdleFrameSeconds(stage, 60);
    double frames = 0;
    for (auto _ : state) {
        if (!stage.ReachAiTurn()) {
            state.SkipWithError("no warrior's turn came");
            break;
        }
        // The turn is over once the loop's cycle is the current task again, or the order has
        // moved to another entry (the next cycle may have handed over within the frame).
        const auto* playing = BlackboxManager::GetCurrentTask().get();
        const auto* turns = Cindral::Dungeon::Battle::BattleManager::turnManager;
        const auto entry = turns ? turns->GetCurrentTurnEntity() : nullptr;
        int spanned = 0;
        double spent = 0;
        while (spanned < kFrameLimit) {
            // A full turn's end within the warrior's turn may raise the awakening: its panel is
            // clicked away outside the timed frame.
            stage.ContinueAwakening();
            const auto start = Clock::now();
            stage.app->Tick();
            spent += Seconds(Clock::now() - start);
            ++spanned;
            const auto* current = BlackboxManager::GetCurrentTask().get();
            if (current == playing) continue;
            if (dynamic_cast<const Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityNext*>(current)) break;
            if (turns && turns->GetCurrentTurnEntity() != entry) break;
        }
        frames += spanned;
        state.SetIterationTime(std::max(0.0, spent - idle * spanned));
    }
    state.counters["framesPerTurn"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["idleFrameUs"] = idle * 1e6;
    state.counters["units"] = static_cast<double>(stage.fighters.size());
}
BENCHMARK(BM_BattleAiTurn)->Apply(Sizes)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

} // namespace
