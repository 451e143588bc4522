/*
 * Places player units on random spawn cells one at a time, then has the units face their closest
 * enemies. For each unit the candidate list is rebuilt and reshuffled, and the first cell that
 * passes the spawn constraints is taken. The pathfinding graph is flushed after each placement,
 * before the next unit's search.
 */
#include "tasks/battle/TaskBattleRandomlyDeployCindralEntities.h"

#include "actions/ActionINodeControllableSetActive.h"
#include "actions/ActionINodeTeleport.h"
#include "blackbox/StepGameObjectShow.h"
#include "entities/IAreaSpawn.h"
#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "framework/Utils/ListExtensions.h"
#include "grid/GridNode.h"
#include "helpers/SearchIAreaSpawnConstraints.h"
#include "helpers/SearchIAreaSpawnFactory.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionIAreaSpawnRefreshGridNode.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleRandomlyDeployCindralEntities::Execute()
{
    for (Entities::INodePlayable* unit : playableToSpawns) RandomSpawn(unit);
    co_yield Execute(std::make_shared<TaskUnitsLookAtClosestEnemies>(-1.0f));
}

void TaskBattleRandomlyDeployCindralEntities::RandomSpawn(Entities::INodePlayable* unit)
{
    Entities::Node* node = unit ? unit->Get() : nullptr;
    if (!node) return;
    RefreshAvailableSpawnNodes();
    // The list is already in random order, so taking the first cell that fits is a random pick.
    for (Grids::GridNode* cell : availableSpawnNodes) {
        if (!cell || !Config::SearchIAreaSpawnConstraints::CanSpawn(unit, cell)) continue;
        AddAction(std::make_shared<Dungeon::Actions::ActionINodeTeleport>(unit, cell->Position(), true));
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(node->GetGameObject()));
        AddAction(std::make_shared<Dungeon::Actions::ActionINodeControllableSetActive>(unit, true));
        // Pending graph changes are applied now because the next unit's cells are tested in the
        // same frame.
        if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
        return;
    }
}

void TaskBattleRandomlyDeployCindralEntities::RefreshAvailableSpawnNodes()
{
    // The areas append to one list, so cells left from the previous unit must go first.
    availableSpawnNodes.clear();
    for (Entities::IAreaSpawn* area : Config::SearchIAreaSpawnFactory::GetAll()) {
        if (!area) continue;
        AddAction(std::make_shared<Actions::ActionIAreaSpawnRefreshGridNode>(area));
        const auto& cells = area->GetGridNodes();
        availableSpawnNodes.insert(availableSpawnNodes.end(), cells.begin(), cells.end());
    }
    // Shuffling after the areas are joined makes larger zones likelier: 30 cells against 10 come
    // first three times as often.
    Brasswick::Utils::ListExtensions::Shuffle(availableSpawnNodes);
}

} // namespace Cindral::Dungeon::Battle::Tasks
