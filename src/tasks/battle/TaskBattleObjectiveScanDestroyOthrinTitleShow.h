#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveScanDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the scan-or-destroy objective's title. Here: it notes its run
// ("TaskBattleObjectiveScanDestroyOthrinTitleShow"); the battle flow work gives it the rest of its rules.
class TaskBattleObjectiveScanDestroyOthrinTitleShow : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveScanDestroyOthrinTitleShow(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveScanDestroyOthrin>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
