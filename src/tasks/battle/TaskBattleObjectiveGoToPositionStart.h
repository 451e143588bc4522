#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPosition;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Sets up the go-to-position objective's zones when it starts. The cells of the zones left to reach
// are rebuilt where the zones stand now.
class TaskBattleObjectiveGoToPositionStart : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveGoToPositionStart(std::shared_ptr<Hub::ObjectiveGoToPosition> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPosition>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveGoToPosition> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
