#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPositionAllUnits;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Sets up the exit objective's area when it starts. The cells of the every zone of the area
// are rebuilt where the zones stand now.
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
