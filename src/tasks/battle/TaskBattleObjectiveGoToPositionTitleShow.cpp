/*
 * Collects the cells of the zones left to reach and the centres of the active, living commanders,
 * then has the base class frame them all around the title.
 */
#include "tasks/battle/TaskBattleObjectiveGoToPositionTitleShow.h"

#include "entities/IAreaTrigger.h"
#include "entities/INode.h"
#include "entities/NodeForgewright.h"
#include "grid/GridNode.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "hub/ObjectiveGoToPosition.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveGoToPositionTitleShow::TaskBattleObjectiveGoToPositionTitleShow(std::shared_ptr<Hub::ObjectiveGoToPosition> objective)
    : TaskBattleObjectiveTitleShow(objective), objective(std::move(objective))
{
}

Brasswick::Engine::Routine TaskBattleObjectiveGoToPositionTitleShow::Execute()
{
    std::vector<glm::vec3> points;
    if (objective) {
        for (Entities::IAreaTrigger* trigger : objective->GetRemainingAreaTriggers()) {
            for (const Grids::GridNode* cell : trigger->GetGridNodes()) {
                if (cell) points.push_back(cell->GetPosition());
            }
        }
        // Commanders join the same list so that one camera framing holds both them and their goal:
        // six cells and two commanders give eight points. They are looked up only when there is an
        // objective.
        for (Entities::NodeForgewright* commander : Config::SearchINodeControllableFactory::GetAllForgewrightsActiveAlive()) {
            if (commander) points.push_back(commander->GetCenterPosition());
        }
    }
    // An empty list falls back to the plain title.
    AppendTitleOnPoints(points);
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
