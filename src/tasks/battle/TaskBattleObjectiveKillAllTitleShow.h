#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveKillAllEnemies;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the kill-all objective's title. Here: it notes its run
// ("TaskBattleObjectiveKillAllTitleShow"); the battle flow work gives it the rest of its rules.
class TaskBattleObjectiveKillAllTitleShow : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveKillAllTitleShow(std::shared_ptr<Hub::ObjectiveKillAllEnemies> objective);

    const std::shared_ptr<Hub::ObjectiveKillAllEnemies>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveKillAllEnemies> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
