#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "tasks/battle/ITaskTriggerable.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivax;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// Wakes the star-god: finds the boss in the registry and marks it activated. Without a boss it
// logs a warning and changes nothing. Rooms and battle objectives hold it as one of their
// triggerable tasks ({"class": "TaskSkillOrrivaxActivation"}).
class TaskSkillOrrivaxActivation : public Blackbox::Tasks::Task,
                                   public Blackbox::Tasks::ITaskInstant,
                                   public virtual Battle::Tasks::ITaskTriggerable {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The boss the last run found; none before a run or without a boss.
    Entities::NodeVexilOrrivax* orrivax = nullptr;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
