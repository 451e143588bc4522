/*
 * Declares a title task that keeps its objective under its own type beside the general one held by
 * the base class.
 */
#pragma once

#include "tasks/battle/TaskBattleObjectiveTitleShow.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveKillAllEnemies;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the kill-all objective's title over every enemy left.
class TaskBattleObjectiveKillAllTitleShow : public TaskBattleObjectiveTitleShow {
public:
    explicit TaskBattleObjectiveKillAllTitleShow(std::shared_ptr<Hub::ObjectiveKillAllEnemies> objective);

    const std::shared_ptr<Hub::ObjectiveKillAllEnemies>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // Kept for GetObjective; Execute takes its targets from the battle search and the base shows
    // the title from its own item.
    std::shared_ptr<Hub::ObjectiveKillAllEnemies> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
