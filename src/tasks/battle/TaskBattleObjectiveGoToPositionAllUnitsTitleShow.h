#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPositionAllUnits;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the exit objective's title. Here: it notes its run
// ("TaskBattleObjectiveGoToPositionAllUnitsTitleShow"); the battle flow work gives it the rest of its rules.
class TaskBattleObjectiveGoToPositionAllUnitsTitleShow : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveGoToPositionAllUnitsTitleShow(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
