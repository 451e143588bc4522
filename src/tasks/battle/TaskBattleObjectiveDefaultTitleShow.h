#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveBattle;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows a battle objective's title in the plain form. Here: it notes its run
// ("TaskBattleObjectiveDefaultTitleShow"); the battle flow work gives it the rest of its rules.
class TaskBattleObjectiveDefaultTitleShow : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectiveDefaultTitleShow(std::shared_ptr<Hub::ObjectiveBattle> objective);

    const std::shared_ptr<Hub::ObjectiveBattle>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::ObjectiveBattle> objective;
};

} // namespace Cindral::Dungeon::Battle::Tasks
