#pragma once

#include "blackbox/Task.h"
#include "tasks/battle/ITaskTriggerable.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The final tomb after its opening cutscene: with no lord left in the battle, the first
// objective's tasks (the overlord's awakening) run at once, in order, each to its end. Rooms hold
// it as {"class": "TaskVelkhorAfterTimeline"}.
class TaskVelkhorAfterTimeline : public Blackbox::Tasks::Task, public virtual ITaskTriggerable {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
