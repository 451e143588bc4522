#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Queues, for every active living unit of both sides, an instant turn towards its closest enemy
// at that speed. Here: it notes the call; the turns come with the battle flow work.
class TaskUnitsLookAtClosestEnemies : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskUnitsLookAtClosestEnemies(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    float degreesPerSecond;
};

} // namespace Cindral::Dungeon::Battle::Tasks
