#pragma once

#include "tasks/battle/TaskBattleObjectiveTitleShow.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPosition;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the go-to-position objective's title framing the zones left and the commanders.
class TaskBattleObjectiveGoToPositionTitleShow : public TaskBattleObjectiveTitleShow {
public:
    explicit TaskBattleObjectiveGoToPositionTitleShow(std::shared_ptr<Hub::ObjectiveGoToPosition> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPosition>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveGoToPosition> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
