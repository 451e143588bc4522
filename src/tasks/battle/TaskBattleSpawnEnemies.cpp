/*
 * Spends point budgets on enemies drawn from the mission's spawn deployment and puts them on the
 * room's spawn markers. Execute finds each marker's ground cell, groups the markers by nearest
 * container and runs the groups in turn, those without a container first. DefaultSpawn and
 * SpawnInContainer only choose the budget; Spawn does the drawing and placing. The groups share
 * spawnedEntities, which goes into each draw, so what one group draws can affect the next. Execute
 * must set deployment first, as Spawn does nothing without it.
 */
#include "tasks/battle/TaskBattleSpawnEnemies.h"

#include "actions/ActionINodeTeleport.h"
#include "actions/ActionINodeWalkable.h"
#include "blackbox/StepGameObjectShow.h"
#include "entities/IEntityControllable.h"
#include "entities/INode.h"
#include "entities/INodeContainer.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/Utils/ListExtensions.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "hub/Mission.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/interactive/AreaSpawnEnemy.h"

#include <algorithm>
#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

using Exploration::RandomSpawnDeployment;
using Exploration::RandomSpawnEntityData;

void FlushGraph()
{
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
}

// Where the entry stands in its table, for errors: "deployments[i].entitiesData[j]".
std::string EntryPath(const Exploration::RandomSpawnConfig* config, const RandomSpawnDeployment* deployment,
                      const RandomSpawnEntityData* entry)
{
    std::string path;
    // An index can be taken only if the deployment lies inside the config's vector, hence the
    // range test; otherwise the path holds just the entry's part.
    if (config && deployment && deployment >= config->deployments.data() &&
        deployment < config->deployments.data() + config->deployments.size()) {
        path = "deployments[" + std::to_string(deployment - config->deployments.data()) + "].";
    }
    // The entry must be an element of this deployment's own list, since the index is the distance
    // from its start: the third entry gives 2.
    if (deployment) path += "entitiesData[" + std::to_string(entry - deployment->entitiesData.data()) + "]";
    return path;
}

// The ground cell under a position; none outside the grid (its nearest cell would be a border
// cell far from the marker).
Grids::GridNode* CellUnder(const Grids::Grid* grid, const glm::vec3& position)
{
    if (!grid) return nullptr;
    const glm::vec3 min = grid->GraphBounds().Min(), max = grid->GraphBounds().Max();
    // Only x and z are compared, so a marker's height does not matter, and a position exactly on
    // the border counts as inside.
    if (position.x < min.x || position.x > max.x || position.z < min.z || position.z > max.z) return nullptr;
    return grid->GetNode(position);
}

} // namespace

Brasswick::Engine::Routine TaskBattleSpawnEnemies::Execute()
{
    const auto& mission = Exploration::DungeonManager::mission;
    const auto table = mission ? mission->GetRandomSpawnConfig() : nullptr;
    if (!table) co_return;
    // The local table stays in this routine's frame until Execute ends, which covers the child
    // routines that read this raw pointer.
    config = table.get();
    deployment = table->GetDeployment();
    if (!deployment) co_return;

    const Grids::GridManager* manager = BattleManager::gridManager;
    const Grids::Grid* grid = manager ? manager->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    spawnsWithContainer.clear();
    for (Entities::AreaSpawnEnemy* marker : Config::Search::AreaSpawnEnemies.GetAll()) {
        if (!marker) continue;
        Brasswick::Engine::GameObject* object = marker->GetGameObject();
        const glm::vec3 position = object->GetTransform().Position();
        // The cell is kept on the marker because Spawn later reads it there as the default place
        // for an enemy.
        marker->gridNode = CellUnder(grid, position);
        if (!marker->gridNode) {
            Brasswick::Engine::Log::Warning("[TaskBattleSpawnEnemies] enemy spawn marker '" + object->Name() +
                                            "' is off the ground grid: skipped");
            continue;
        }
        auto* container = object->GetComponentInParent<Entities::INodeContainer>(true);
        // A linear search keeps the groups in first-met order. Markers under A, no container and A
        // again give two groups: A with two markers and the null group with one.
        auto group = std::find_if(spawnsWithContainer.begin(), spawnsWithContainer.end(),
                                  [container](const SpawnGroup& g) { return g.container == container; });
        if (group == spawnsWithContainer.end()) {
            spawnsWithContainer.push_back({container, {}});
            group = std::prev(spawnsWithContainer.end());
        }
        group->markers.push_back(marker);
    }

    // The groups are copied: each routine works on its own list.
    const std::vector<SpawnGroup> groups = spawnsWithContainer;
    // Two passes over the list put the null container group first, wherever it stands in that
    // order.
    for (const SpawnGroup& group : groups) {
        if (!group.container) co_yield DefaultSpawn(group.markers);
    }
    for (const SpawnGroup& group : groups) {
        if (group.container) co_yield SpawnInContainer(group.container, group.markers);
    }
}

Brasswick::Engine::Routine TaskBattleSpawnEnemies::DefaultSpawn(std::vector<Entities::AreaSpawnEnemy*> markers)
{
    co_yield Spawn(Exploration::BattleGameplayConfig::GetBattleDeploymentCapacity(), std::move(markers));
}

Brasswick::Engine::Routine TaskBattleSpawnEnemies::SpawnInContainer(Entities::INodeContainer* /*container*/,
                                                                   std::vector<Entities::AreaSpawnEnemy*> markers)
{
    // The container serves only to select this budget; which container it is makes no difference
    // here.
    co_yield Spawn(Exploration::BattleGameplayConfig::GetBattleDeploymentCapacityInContainer(), std::move(markers));
}

// Each round draws one entry and uses up one marker, until the markers run out or no entry is
// offered. With 5 points, draws costing 2 and 2 leave 1 for the third. Both parameters are taken
// by value, so the routine changes its own copies and they stay valid while it is suspended.
Brasswick::Engine::Routine TaskBattleSpawnEnemies::Spawn(std::int32_t points, std::vector<Entities::AreaSpawnEnemy*> markers)
{
    if (!deployment) co_return;
    Brasswick::Utils::ListExtensions::Shuffle(markers);
    while (!markers.empty()) {
        // Worked out again each round, because the markers left and the room around them change as
        // enemies are placed.
        const bool can2x2 = std::any_of(markers.begin(), markers.end(), [](const Entities::AreaSpawnEnemy* marker) {
            return marker->CanHaveEntity() && marker->CanHave2x2Entity();
        });
        const RandomSpawnEntityData* entry = deployment->GetEntity(points, spawnedEntities, can2x2);
        if (!entry) co_return;
        // The entry is counted and paid for before the placing is tried, so a draw that fails
        // further down still uses up its points and its marker.
        spawnedEntities.push_back(entry);
        points -= entry->point;

        // The markers are shuffled, so the first is a random pick. An entry of size 2 or more
        // looks for the first marker with room for 2x2 instead, and takes the cell
        // CanHave2x2Entity returns rather than the marker's own.
        auto chosen = markers.begin();
        Grids::GridNode* cell = (*chosen)->gridNode;
        if (entry->GetSize() >= 2) {
            const auto fits = std::find_if(markers.begin(), markers.end(),
                                           [](const Entities::AreaSpawnEnemy* marker) { return marker->CanHave2x2Entity(); });
            if (fits != markers.end()) {
                chosen = fits;
                cell = (*fits)->CanHave2x2Entity();
            }
        }
        // The pointer is copied out first because erase invalidates the iterator.
        Entities::AreaSpawnEnemy* marker = *chosen;
        markers.erase(chosen);
        if (!cell) continue;

        const std::shared_ptr<Entities::IEntityControllable> entity = entry->CreateEntity();
        if (!entity) {
            Brasswick::Engine::Log::Error("[TaskBattleSpawnEnemies] random spawn configuration '" +
                                          (config ? config->name : std::string()) + "', " +
                                          EntryPath(config, deployment, entry) + ": the enemy cannot be made, nothing spawned");
            continue;
        }
        const glm::vec3 position = cell->Position();
        co_yield Execute(std::make_shared<Buffs::Tasks::TaskEntitySpawnFactory>(entity, position, nullptr, true, nullptr));
        Entities::INode* node = entity->GetNode();
        Brasswick::Engine::Component* component = entity->GetComponent();
        if (!node || !component) {
            Brasswick::Engine::Log::Error("[TaskBattleSpawnEnemies] random spawn configuration '" +
                                          (config ? config->name : std::string()) + "', " +
                                          EntryPath(config, deployment, entry) + ": the enemy has no node once spawned");
            continue;
        }
        Brasswick::Engine::GameObject* object = component->GetGameObject();
        // The parent is set before the teleport, so the final position is given with the new
        // parent in place.
        object->SetParent(marker->GetGameObject(), true);
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(object));
        AddAction(std::make_shared<Dungeon::Actions::ActionINodeTeleport>(node, position, true));
        co_yield Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(node, true, false));
        // Done once the enemy stands on its cell; the flush then carries the change into the graph
        // before the next round tests the markers.
        AddAction(std::make_shared<Dungeon::Actions::ActionINodeWalkable>(node, false));
        FlushGraph();
        co_yield Brasswick::Utils::CustomWaitForNextFrame();
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
