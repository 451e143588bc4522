#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// Wakes the star-god: finds the boss in the registry and marks it activated. Without a boss it
// logs a warning and changes nothing.
class TaskSkillOrrivaxActivation : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
