#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Leaves the finished battle for the exploration. Here: it notes "TaskBattleLeave"; the leave
// comes with the battle's leave work.
class TaskBattleLeave : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
