#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPositionAllUnits;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Sets up the exit objective's area when it starts. Here: it notes its run
// ("TaskBattleObjectiveGoToPositionAllUnitsStart"); the battle flow work gives it the rest of its rules.
class TaskBattleObjectiveGoToPositionAllUnitsStart : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveGoToPositionAllUnitsStart(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
