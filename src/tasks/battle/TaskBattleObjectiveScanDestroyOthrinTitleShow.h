/*
 * Declares a title task that keeps its objective under its own type beside the general one held by
 * the base class.
 */
#pragma once

#include "tasks/battle/TaskBattleObjectiveTitleShow.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveScanDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the scan-or-destroy objective's title over the props left.
class TaskBattleObjectiveScanDestroyOthrinTitleShow : public TaskBattleObjectiveTitleShow {
public:
    explicit TaskBattleObjectiveScanDestroyOthrinTitleShow(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveScanDestroyOthrin>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // Execute reads the remaining props through this pointer, while the base uses its general
    // pointer to the same objective for the banner.
    std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
