#pragma once

#include "blackbox/Task.h"
#include "hub/Objective.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveKillAllEnemies;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Where a kill-all objective stands: SUCCESS once no enemy unit of the player remains active
// and alive, else IN_PROGRESS. The objective asks it until the objective has succeeded.
class TaskBattleKillAllEnemiesCheckState : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleKillAllEnemiesCheckState(std::shared_ptr<Hub::ObjectiveKillAllEnemies> objective);

    const std::shared_ptr<Hub::ObjectiveKillAllEnemies>& GetObjective() const { return objective; }
    Exploration::Objective::STATE GetState() const;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_return; }

private:
    std::shared_ptr<Hub::ObjectiveKillAllEnemies> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
