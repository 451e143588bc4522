#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the destroy objective's title. Here: it notes its run
// ("TaskBattleObjectiveDestroyOthrinTitleShow"); the battle flow work gives it the rest of its rules.
class TaskBattleObjectiveDestroyOthrinTitleShow : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveDestroyOthrinTitleShow(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveDestroyOthrin>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
