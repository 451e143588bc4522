// The player's deployment headless on the AI test room "TestAiRoom" (20 x 20 cells): 40 units,
// 20 a side (the player's Aldren and 19 drudges on the two bottom rows, 20 warriors on the two top
// rows), four spawn areas of 30 cells each (rows 3 to 5 and 6 to 8, each row split in two halves
// of ten cells, three rows an area), the task manager with its configuration scenes, the three
// sides, and a deployment of a reserve troop with a 2x2 footprint, selected.
// Goals: one hover of a cell (the cursor and the 2x2 footprint's CanSpawn) and one placement (the
// area refresh, the highlight and the portraits) each under 1 % of a 33 ms frame (330 us).

#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "boot/GameTypes.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/IAreaSpawn.h"
#include "entities/IEntity.h"
#include "entities/INodePlayable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableData.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputManager.h"
#include "framework/rendering/EngineConfig.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "platform/animation/AnimationSystem.h"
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
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/exploration/TaskPlayerInit.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputProviderComputer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Deploy = Cindral::Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities;

constexpr int kPerSide = 20;

Brasswick::Engine::Routine RunAndMark(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, std::shared_ptr<bool> done)
{
    co_yield BlackboxManager::Execute(std::move(task));
    *done = true;
}

// A spawn area over a fixed list of cells, standing where it was laid out.
class BenchArea : public E::IAreaSpawn {
public:
    explicit BenchArea(std::vector<glm::vec3> coordinates) : coordinates(std::move(coordinates)) {}
    Brasswick::Engine::GameObject* GetSceneObject() const override { return nullptr; }
    std::vector<glm::vec3> GetCoordinates() const override { return coordinates; }
    std::vector<Cindral::Dungeon::Grids::GridNode*>& GetGridNodes() override { return cells; }
    glm::vec3 GetPosition() const override { return glm::vec3(0.0f); }
    void SetPosition(const glm::vec3& /*value*/) override {}
    glm::vec3 BasePosition() const override { return glm::vec3(0.0f); }
    Cindral::Dungeon::Interactive::AreaSpawnInfo* GetInfo() const override { return nullptr; }
    bool IsForReinforcement() const override { return false; }

private:
    std::vector<glm::vec3> coordinates;
    std::vector<Cindral::Dungeon::Grids::GridNode*> cells;
};

struct DeploymentStage {
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry content{types};
    std::unique_ptr<Brasswick::Engine::Application> app;
    std::vector<std::shared_ptr<E::IEntity>> units;
    std::vector<std::unique_ptr<BenchArea>> areas;
    std::shared_ptr<E::DrudgeDataBase> reserveDefinition;
    E::INodePlayable* reserve = nullptr;
    std::shared_ptr<Deploy> deploy;
    std::shared_ptr<Brasswick::GameSystems::Contexts::GameContextSystem> contexts;
    const Cindral::Dungeon::Grids::Grid* grid = nullptr;
    std::string error;

    DeploymentStage() { Build(); }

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

        Engine::Scene* scene = app->Scenes().LoadScene("TestAiRoom", Engine::LoadSceneMode::Single, &error);
        if (!scene) return;
        Cindral::Dungeon::Grids::GridManager* manager = nullptr;
        for (auto* candidate : Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Grids::GridManager>()) {
            if (candidate->GetGameObject()->GetScene() == scene) manager = candidate;
        }
        const auto rooms = Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Exploration::Room>();
        if (rooms.size() != 1 || !manager) return Fail("TestAiRoom holds no room or no grid manager");
        scene->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app->Tick();
        Engine::Log::SetEnabled(false);
        if (!Cindral::Dungeon::Battle::BattleManager::go.Get()) return Fail("the battle scene did not load");
        Cindral::Dungeon::Battle::BattleManager::go->SetActive(true);
        Cindral::Dungeon::Battle::BattleManager::room = rooms.front();
        manager->Initialize();
        Engine::Routine build = manager->CreateGrids();
        Drive(build);
        grid = manager->GetGrid(Cindral::Dungeon::Grids::GridManager::GRID::Grid_1x1);
        if (!grid) return Fail("no walking grid");

        contexts = content.FindByName<Brasswick::GameSystems::Contexts::GameContextSystem>("GameContextSystem");
        if (!contexts) return Fail("no game context system");
        contexts->SetupInstance();
        Brasswick::GameSystems::Contexts::GameContextSystem::Load();
        Brasswick::Input::InputManager::Initialize(nullptr, std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>(),
                                                   std::make_shared<Cindral::Dungeon::UI::InputProviderComputer>());
        for (const char* name : {"Player_Cindral", "Player_Vexil", "Player_Kyrathi"}) {
            if (!RunToEnd(std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskPlayerInit>(content.FindByName<E::Player>(name)))) {
                return Fail(std::string("the side ") + name + " was not made");
            }
        }
        const auto cindral = content.FindByName<E::Player>("Player_Cindral");
        const auto vexil = content.FindByName<E::Player>("Player_Vexil");
        const auto aldren = content.FindByName<E::ForgewrightDataBase>("Forgewright_Aldren");
        const auto shippedDrudge = content.FindByName<E::DrudgeDataBase>("Troop_Drudge");
        const auto warrior = content.FindByName<E::VexilWarriorDataBase>("Vexil Warrior");
        if (!cindral || !vexil || !aldren || !shippedDrudge || !warrior) return Fail("a side or a unit definition is missing");
        auto drudge = std::make_shared<E::DrudgeDataBase>(*shippedDrudge);
        drudge->life = E::EntityLife(8, 0, 1);
        drudge->life.hp = 8;
        for (int i = 0; i < kPerSide; ++i) {
            auto* own = grid->GetNode(i % 10 + 4, i / 10);
            auto* enemy = grid->GetNode(i % 10 + 4, 19 - i / 10);
            if (i == 0) {
                Spawn<E::Forgewright>(aldren, own, cindral, true);
            } else {
                Spawn<E::Drudge>(drudge, own, cindral, true);
            }
            Spawn<E::VexilWarrior>(warrior, enemy, vexil, true);
        }
        // The reserve troop waits outside the battle with a 2x2 footprint.
        reserveDefinition = std::make_shared<E::DrudgeDataBase>(*drudge);
        reserveDefinition->size = 2;
        reserve = dynamic_cast<E::INodePlayable*>(Spawn<E::Drudge>(reserveDefinition, grid->GetNode(0, 18), cindral, false));
        if (!reserve) return Fail("the reserve troop was not spawned");

        for (int area = 0; area < 4; ++area) {
            std::vector<glm::vec3> coordinates;
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 10; ++column) {
                    auto* cell = grid->GetNode((area % 2) * 10 + column, 3 + (area / 2) * 3 + row);
                    if (cell) coordinates.push_back(cell->Position());
                }
            }
            areas.push_back(std::make_unique<BenchArea>(std::move(coordinates)));
            Cindral::Config::Search::IAreaSpawns.Add(areas.back().get());
        }
        // The deployment runs as the main task and waits for its start button, the troop selected.
        deploy = std::make_shared<Deploy>(Deploy::Units{reserve}, false);
        deploy->SetFreeDeployment();
        BlackboxManager::StartCleanTask(deploy);
        for (int frame = 0; frame < 300; ++frame) app->Tick();
        if (deploy->IsEnded() || deploy->GetAvailableGridNodes().empty()) return Fail("the deployment is not waiting on its areas");
        deploy->Select(reserve);
    }

    ~DeploymentStage()
    {
        deploy.reset();
        BlackboxManager::ClearBlackboxRoutine();
        Brasswick::Input::InputManager::Destroy();
        units.clear();
        Cindral::Dungeon::Exploration::DungeonManager::players.clear();
        Cindral::Dungeon::Battle::BattleManager::room = nullptr;
        Cindral::Dungeon::Battle::BattleManager::gridManager = nullptr;
        app.reset();
        Cindral::Config::Search::Clear();
        Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
        Brasswick::Rendering::EngineConfig::Reset();
    }

    DeploymentStage(const DeploymentStage&) = delete;
    DeploymentStage& operator=(const DeploymentStage&) = delete;

    bool Ready() const { return error.empty(); }

    // Plays what the handlers queued, outside the measure.
    void Settle()
    {
        for (int frame = 0; frame < 5; ++frame) app->Tick();
    }

private:
    void Fail(std::string why) { error = std::move(why); }

    template <class Kind, class D, class P>
    E::INodeControllable* Spawn(const std::shared_ptr<D>& definition, Cindral::Dungeon::Grids::GridNode* cell,
                                const std::shared_ptr<P>& side, bool active)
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
        unit->Record().isActive = active;
        unit->RefreshSearch();
        if (active) {
            for (auto* taken : unit->GetGridNodes()) {
                if (taken) taken->SetWalkable(false, true);
            }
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

// One hover of a cell inside an area: the cursor redrawn there and the 2x2 footprint tested.
void BM_DeploymentHover(benchmark::State& state)
{
    DeploymentStage stage;
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    auto* cell = stage.grid->GetNode(12, 4);
    stage.deploy->OnSelected(cell);
    stage.Settle();
    bool fits = false;
    for (auto _ : state) {
        stage.deploy->OnHovered(cell);
        fits = stage.deploy->CanSpawn(stage.reserve, cell);
        benchmark::DoNotOptimize(fits);
        state.PauseTiming();
        stage.Settle();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(stage.deploy->GetAvailableGridNodes().size());
}
BENCHMARK(BM_DeploymentHover)->Unit(benchmark::kMicrosecond);

// One placement of the reserve troop on an area's cell, alternating between two cells.
void BM_DeploymentPlacement(benchmark::State& state)
{
    DeploymentStage stage;
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    Cindral::Dungeon::Grids::GridNode* cells[] = {stage.grid->GetNode(2, 4), stage.grid->GetNode(14, 7)};
    int turn = 0;
    for (auto _ : state) {
        stage.deploy->OnSelected(cells[turn++ % 2]);
        state.PauseTiming();
        stage.Settle();
        state.ResumeTiming();
    }
    state.counters["placed"] = static_cast<double>(stage.deploy->GetSpawnedPlayables().size());
}
BENCHMARK(BM_DeploymentPlacement)->Unit(benchmark::kMicrosecond);

} // namespace
