/*
 * Collects the position of every grid cell under the objective's area triggers and passes them to
 * the base class, which frames them around the title.
 */
#include "tasks/battle/TaskBattleObjectiveGoToPositionAllUnitsTitleShow.h"

#include "entities/IAreaTrigger.h"
#include "entities/INode.h"
#include "grid/GridNode.h"
#include "hub/ObjectiveGoToPositionAllUnits.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveGoToPositionAllUnitsTitleShow::TaskBattleObjectiveGoToPositionAllUnitsTitleShow(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective)
    : TaskBattleObjectiveTitleShow(objective), objective(std::move(objective))
{
}

Brasswick::Engine::Routine TaskBattleObjectiveGoToPositionAllUnitsTitleShow::Execute()
{
    std::vector<glm::vec3> points;
    if (objective) {
        for (Entities::IAreaTrigger* trigger : objective->GetAreaTriggers()) {
            if (!trigger) continue;
            // The points are cell positions, not trigger centres, so the framing covers the area's
            // extent: two triggers of four cells each give eight points.
            for (const Grids::GridNode* cell : trigger->GetGridNodes()) {
                if (cell) points.push_back(cell->GetPosition());
            }
        }
    }
    // With no objective, trigger or cell the list is empty and the base queues the plain title.
    AppendTitleOnPoints(points);
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
