// The player's deployment headless on the AI test room "TestAiRoom" (20 x 20 cells): 40 units,
// 20 a side (the player's Aldren and 19 drudges on the two bottom rows, 20 warriors on the two top
// rows), four spawn areas of 30 cells each (rows 3 to 5 and 6 to 8, each row split in two halves
// of ten cells, three rows an area), the task manager with its configuration scenes, the three
// sides, and a deployment of a reserve troop with a 2x2 footprint, selected.
// Goals: one hover of a cell (the cursor and the 2x2 footprint's CanSpawn) and one placement (the
// area refresh, the highlight and the portraits) each under 1 % of a 33 ms frame (330 us).

#include "BattleBenchRoom.h"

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
#include "entities/Node.h"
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

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Deploy = Cindral::Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities;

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

struct DeploymentStage : BattleBenchRoom {
    std::vector<std::unique_ptr<BenchArea>> areas;
    std::shared_ptr<E::DrudgeDataBase> reserveDefinition;
    E::INodePlayable* reserve = nullptr;
    std::shared_ptr<Deploy> deploy;

    DeploymentStage() { Build(); }

    void Build()
    {
        if (!Load()) return;
        if (!StartMissionInput()) return;
        if (LineUp(false).size() != 2 * kPerSide) {
            Fail("a unit definition is missing or a unit was not spawned");
            return;
        }
        // The reserve troop waits outside the battle with a 2x2 footprint (a unit's footprint is
        // its node's size).
        reserveDefinition = LivingDrudge();
        reserve = dynamic_cast<E::INodePlayable*>(Spawn<E::Drudge>(reserveDefinition, grid->GetNode(0, 18), cindral, false));
        if (!reserve) {
            Fail("the reserve troop was not spawned");
            return;
        }
        reserve->Get()->size = 2;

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
        if (deploy->IsEnded() || deploy->GetAvailableGridNodes().empty()) {
            Fail("the deployment is not waiting on its areas");
            return;
        }
        deploy->Select(reserve);
    }

    ~DeploymentStage() override
    {
        deploy.reset();
        BlackboxManager::ClearBlackboxRoutine();
    }

    // Plays what the handlers queued, outside the measure.
    void Settle()
    {
        for (int frame = 0; frame < 5; ++frame) app->Tick();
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
