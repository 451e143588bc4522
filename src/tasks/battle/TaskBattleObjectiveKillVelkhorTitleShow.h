#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveKillVelkhor;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows the overlord objective's title. Here: it notes its run
// ("TaskBattleObjectiveKillVelkhorTitleShow"); the battle flow work gives it the rest of its rules.
class TaskBattleObjectiveKillVelkhorTitleShow : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveKillVelkhorTitleShow(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective);

    const std::shared_ptr<Hub::ObjectiveKillVelkhor>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveKillVelkhor> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
