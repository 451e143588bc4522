#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPosition;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the go-to-position objective's title. Here: it notes its run
// ("TaskBattleObjectiveGoToPositionTitleShow"); the battle flow work gives it the rest of its rules.
class TaskBattleObjectiveGoToPositionTitleShow : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveGoToPositionTitleShow(std::shared_ptr<Hub::ObjectiveGoToPosition> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPosition>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveGoToPosition> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
