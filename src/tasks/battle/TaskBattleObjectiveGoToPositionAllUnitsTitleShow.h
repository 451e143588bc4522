/*
 * Declares a title task that keeps its objective under its own type beside the general one held by
 * the base class.
 */
#pragma once

#include "tasks/battle/TaskBattleObjectiveTitleShow.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPositionAllUnits;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the exit objective's title framing every cell of its area.
class TaskBattleObjectiveGoToPositionAllUnitsTitleShow : public TaskBattleObjectiveTitleShow {
public:
    explicit TaskBattleObjectiveGoToPositionAllUnitsTitleShow(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // Execute reads the area triggers through this pointer; the base's item points to the same
    // objective and supplies the title and marker actions.
    std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
