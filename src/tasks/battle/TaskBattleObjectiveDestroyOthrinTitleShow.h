/*
 * Declares a title task that holds its objective twice: as the general battle objective in the
 * base class and under its own type here.
 */
#pragma once

#include "tasks/battle/TaskBattleObjectiveTitleShow.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the destroy objective's title over the targets still standing.
class TaskBattleObjectiveDestroyOthrinTitleShow : public TaskBattleObjectiveTitleShow {
public:
    explicit TaskBattleObjectiveDestroyOthrinTitleShow(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveDestroyOthrin>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // The base needs only the general type for the banner, while Execute needs this one to ask for
    // the remaining destroyables.
    std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
