/*
 * Declares a title task that keeps its objective under its own type beside the general one held by
 * the base class.
 */
#pragma once

#include "tasks/battle/TaskBattleObjectiveTitleShow.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveKillVelkhor;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the overlord objective's title over the overlord while it stands.
class TaskBattleObjectiveKillVelkhorTitleShow : public TaskBattleObjectiveTitleShow {
public:
    explicit TaskBattleObjectiveKillVelkhorTitleShow(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective);

    const std::shared_ptr<Hub::ObjectiveKillVelkhor>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // Execute asks this pointer for the remaining destroyables, which the general objective type
    // in the base is not used for.
    std::shared_ptr<Hub::ObjectiveKillVelkhor> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
