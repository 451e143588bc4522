#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPositionAllUnits;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Restores the exit objective's area after a battle was loaded. The cells of the every zone of the area
// are rebuilt where the zones stand now.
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
