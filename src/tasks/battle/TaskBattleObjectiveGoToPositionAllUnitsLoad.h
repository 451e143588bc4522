#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPositionAllUnits;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Restores the exit objective's area after a battle was loaded. Here: it notes its run
// ("TaskBattleObjectiveGoToPositionAllUnitsLoad"); the battle flow work gives it the rest of its rules.
class TaskBattleObjectiveGoToPositionAllUnitsLoad : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveGoToPositionAllUnitsLoad(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
