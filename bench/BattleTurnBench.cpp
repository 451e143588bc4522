// A running battle headless on the AI test room "TestAiRoom" (20 x 20 cells): 40 units, 20 a side
// (the player's Aldren and 19 drudges on the two bottom rows, 20 warriors under their shipped
// tree on the two top rows), the task manager with its configuration scenes (the battle scene
// and the mission interface with its turn-order bar, the units' world HUD and life bars), the
// three sides, the battle's order built from the 40 units and the turn loop started as the
// battle's start does. Player turns are ended through their end-turn button.
// Goals: an idle battle frame (a player unit's control waiting, the timeline empty) under 1 % of
// a 33 ms frame (330 us); one warrior's AI turn, from its play task to the loop's restart,
// summed over its frames less the idle frame's cost for as many frames, under 5 % (1.65 ms).

#include "../tests/support/OneActionTask.h"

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

constexpr int kPerSide = 20;
// Frames a stage may take to reach what a case waits for before the case gives up.
constexpr int kFrameLimit = 30000;

Brasswick::Engine::Routine RunAndMark(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, std::shared_ptr<bool> done)
{
    co_yield BlackboxManager::Execute(std::move(task));
    *done = true;
}

struct BattleTurnStage {
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry content{types};
    std::unique_ptr<Brasswick::Engine::Application> app;
    std::vector<std::shared_ptr<E::IEntity>> units;
    std::vector<E::INodeControllable*> fighters;
    std::shared_ptr<E::DrudgeDataBase> drudgeDefinition;
    Cindral::Dungeon::Grids::GridManager* manager = nullptr;
    const Cindral::Dungeon::Grids::Grid* grid = nullptr;
    std::string error;

    BattleTurnStage() { Build(); }

    // Sets the battle up and starts its loop; `error` says what failed.
    void Build()
    {
        namespace Engine = Brasswick::Engine;
        Engine::Log::SetStderrEnabled(false);
        Engine::Time::Reset();
        Brasswick::Rendering::EngineConfig::Initialize();
        app = std::make_unique<Engine::Application>(CINDRAL_SOURCE_CONTENT_DIR);
        Cindral::Boot::GameTypes::RegisterAssets(content);
        Cindral::Boot::GameTypes::RegisterComponents(app->Components());
        Cindral::Boot::GameTypes::RegisterStateBehaviours(app->Animation().Hooks());
        content.Load(CINDRAL_SOURCE_CONTENT_DIR);
        Engine::ContentRegistry::SetCurrent(&content);
        Cindral::Dungeon::AI::AiTypes::Register(nodes, kinds);
        E::NodeControllableData::SetBehaviourTrees(E::NodeControllableData::ContentBehaviourTrees(CINDRAL_SOURCE_CONTENT_DIR, nodes, kinds));

        Engine::Scene* scene = app->Scenes().LoadScene("TestAiRoom", Engine::LoadSceneMode::Single, &error);
        if (!scene) return;
        // The room's path finder woke first and is the active one; its grid manager builds the grids.
        const auto rooms = Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Exploration::Room>();
        for (auto* candidate : Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Grids::GridManager>()) {
            if (candidate->GetGameObject()->GetScene() == scene) manager = candidate;
        }
        if (rooms.size() != 1 || !manager) return Fail("TestAiRoom holds no room or no grid manager");
        scene->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app->Tick();
        Engine::Log::SetEnabled(false);
        if (!Cindral::Dungeon::Battle::BattleManager::turnManager || !Cindral::Dungeon::Battle::BattleManager::go.Get()) {
            return Fail("the battle scene did not load");
        }
        Cindral::Dungeon::Battle::BattleManager::go->SetActive(true);
        Cindral::Dungeon::Battle::BattleManager::room = rooms.front();
        // The test room is laid out for no battle; the turn loop runs only in a room laid out for
        // one, here to kill every enemy.
        if (!rooms.front()->roomTemplate) {
            auto* layout = rooms.front()->GetGameObject()->CreateChild("Layout")->AddComponent<Cindral::Dungeon::Exploration::RoomTemplate>();
            layout->data.objectives.push_back(std::make_shared<Cindral::Hub::ObjectiveKillAllEnemies>());
            rooms.front()->roomTemplate = layout;
        }
        manager->Initialize();
        Engine::Routine build = manager->CreateGrids();
        Drive(build);
        grid = manager->GetGrid(Cindral::Dungeon::Grids::GridManager::GRID::Grid_1x1);
        if (!grid) return Fail("no walking grid");

        for (const char* name : {"Player_Cindral", "Player_Vexil", "Player_Kyrathi"}) {
            if (!RunToEnd(std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskPlayerInit>(content.FindByName<E::Player>(name)))) {
                return Fail(std::string("the side ") + name + " was not made");
            }
        }
        const auto cindral = content.FindByName<E::Player>("Player_Cindral");
        const auto vexil = content.FindByName<E::Player>("Player_Vexil");
        const auto aldren = content.FindByName<E::ForgewrightDataBase>("Forgewright_Aldren");
        const auto shippedDrudge = content.FindByName<E::DrudgeDataBase>("Troop_Drudge");
        // A troop's life comes from the player's records, which the bench does not load; one
        // without a life counts as dead.
        auto drudge = shippedDrudge ? std::make_shared<E::DrudgeDataBase>(*shippedDrudge) : nullptr;
        if (drudge) {
            drudge->life = E::EntityLife(8, 0, 1);
            drudge->life.hp = 8;
        }
        const auto warrior = content.FindByName<E::VexilWarriorDataBase>("Vexil Warrior");
        drudgeDefinition = drudge;
        if (!cindral || !vexil || !aldren || !drudge || !warrior) return Fail("a side or a unit definition is missing");
        // Rows 0 and 1 (x 4 to 13) for the player, rows 18 and 19 for the enemy: no wall there.
        for (int i = 0; i < kPerSide; ++i) {
            auto* own = grid->GetNode(4 + i % 10, i / 10);
            auto* enemy = grid->GetNode(4 + i % 10, 19 - i / 10);
            if (i == 0) {
                Add(Spawn<E::Forgewright>(aldren, own, cindral));
            } else {
                Add(Spawn<E::Drudge>(drudge, own, cindral));
            }
            Add(Spawn<E::VexilWarrior>(warrior, enemy, vexil));
        }
        if (fighters.size() != 2 * kPerSide) return Fail("a unit was not spawned");
        if (!RunToEnd(std::make_shared<OneActionTask>(std::make_shared<Cindral::Dungeon::Battle::Actions::ActionTurnEntitySetup>(
                Cindral::Dungeon::Battle::BattleManager::turnManager, fighters)))) {
            return Fail("the order was not built");
        }
        BlackboxManager::StartCleanTask(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityNext>());
    }

    ~BattleTurnStage()
    {
        BlackboxManager::ClearBlackboxRoutine();
        units.clear();
        Cindral::Dungeon::Exploration::DungeonManager::players.clear();
        Cindral::Dungeon::Battle::BattleManager::room = nullptr;
        Cindral::Dungeon::Battle::BattleManager::gridManager = nullptr;
        app.reset();
        E::NodeControllableData::SetBehaviourTrees({});
        Cindral::Config::Search::Clear();
        Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
        Brasswick::Rendering::EngineConfig::Reset();
    }

    BattleTurnStage(const BattleTurnStage&) = delete;
    BattleTurnStage& operator=(const BattleTurnStage&) = delete;

    bool Ready() const { return error.empty(); }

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
            app->Tick();
        }
        return false;
    }

private:
    void Fail(std::string why) { error = std::move(why); }

    void Add(E::INodeControllable* unit)
    {
        if (unit) fighters.push_back(unit);
    }

    template <class Kind, class D, class P>
    E::INodeControllable* Spawn(const std::shared_ptr<D>& definition, Cindral::Dungeon::Grids::GridNode* cell,
                                const std::shared_ptr<P>& side)
    {
        if (!definition || !cell) return nullptr;
        auto entity = std::make_shared<Kind>();
        entity->RefData(definition);
        auto routine = static_cast<E::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        units.push_back(entity);
        auto* node = entity->GetNodeComponent();
        if (!node) return nullptr;
        Brasswick::Engine::GameObject* object = node->GetGameObject();
        object->template AddComponent<Brasswick::Engine::BehaviourTree>()->Settings().startWhenEnabled = false;
        if (!object->template GetComponent<Cindral::Saves::UniqueId>()) {
            object->template AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Brasswick::Engine::Guid::New());
        }
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        node->SetGridNode(cell);
        node->SetPosition(cell->Position());
        object->GetTransform().SetPosition(cell->Position());
        node->SetPlayer(side);
        object->SetActive(true);
        auto* unit = dynamic_cast<E::NodeControllable*>(node);
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        for (auto* taken : unit->GetGridNodes()) {
            if (taken) taken->SetWalkable(false, true);
        }
        if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
        app->Tick();
        return unit;
    }

    bool RunToEnd(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(RunAndMark(std::move(task), done));
        for (int frame = 0; frame < 100 && !*done; ++frame) app->Tick();
        return *done;
    }

    void Drive(Brasswick::Engine::Routine& routine)
    {
        for (int waits = 0; routine.MoveNext() && waits < 100; ++waits) {
            const Brasswick::Engine::YieldValue& yielded = routine.Current();
            if (yielded.IsWait()) {
                while (yielded.WaitPtr()->KeepWaiting()) app->Tick();
            } else {
                app->Tick();
            }
        }
    }
};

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
    BattleTurnStage stage;
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    if (!stage.ReachPlayerControl()) return state.SkipWithError("the turn loop never reached a player's control");
    for (auto _ : state) stage.app->Tick();
    state.counters["units"] = static_cast<double>(stage.fighters.size());
}
BENCHMARK(BM_BattleIdleFrame)->Unit(benchmark::kMicrosecond);

// Each iteration is one warrior's turn: the frames from its play task becoming current to the
// loop's next cycle, less the idle frame's cost for each of them.
void BM_BattleAiTurn(benchmark::State& state)
{
    BattleTurnStage stage;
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
}
BENCHMARK(BM_BattleAiTurn)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

} // namespace
