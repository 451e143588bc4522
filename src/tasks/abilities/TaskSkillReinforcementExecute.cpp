#include "tasks/abilities/TaskSkillReinforcementExecute.h"

#include "entities/INodePlayable.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"

#include <memory>

namespace Cindral::Dungeon::Abilities::Tasks {

Brasswick::Engine::Routine TaskSkillReinforcementExecute::Execute()
{
    Battle::Tasks::TaskBattleDeployCindralEntities::Cells cells;
    Grids::GridManager* grids = Battle::BattleManager::gridManager;
    if (const Grids::Grid* ground = grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr) {
        for (Grids::GridNode* cell : ground->GetNodes()) {
            if (cell && cell->Walkable()) cells.insert(cell);
        }
    }
    auto deploy = std::make_shared<Battle::Tasks::TaskBattleDeployCindralEntities>(units, true);
    deploy->OverrideAvailableGridNodes(std::move(cells)).SetFreeDeployment().SetLimitDeployment(1).SetOnEnd(onEnd);
    const Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    const auto* entry = turns ? dynamic_cast<const Battle::TurnEntityControllable*>(turns->GetCurrentTurnEntity().get()) : nullptr;
    if (entry && entry->NodeControllable()) deploy->SetOverrideInitiative(entry->GetInitiative(entry->GetNbExecution()));
    co_yield Task::Execute(deploy);
}

} // namespace Cindral::Dungeon::Abilities::Tasks
