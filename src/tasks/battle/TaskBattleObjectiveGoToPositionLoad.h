#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPosition;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Restores the go-to-position objective's zones after a battle was loaded. The cells of the zones left to reach
// are rebuilt where the zones stand now.
class TaskBattleObjectiveGoToPositionLoad : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveGoToPositionLoad(std::shared_ptr<Hub::ObjectiveGoToPosition> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPosition>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveGoToPosition> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
