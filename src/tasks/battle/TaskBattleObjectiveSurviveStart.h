#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveSurvive;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Starts the survive objective: keeps the battle turn it started on in its record. Without a turn order the
// count starts from 0.
class TaskBattleObjectiveSurviveStart : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveSurviveStart(std::shared_ptr<Hub::ObjectiveSurvive> objective);

    const std::shared_ptr<Hub::ObjectiveSurvive>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveSurvive> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
