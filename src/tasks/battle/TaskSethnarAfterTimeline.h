#pragma once

#include "blackbox/Task.h"
#include "tasks/battle/ITaskTriggerable.h"

namespace Cindral::Dungeon::Battle::Tasks {

// After the opening cutscene of Sethnar's rooms: the lord's grid place becomes where the cutscene
// left its object, and its state is refreshed. Rooms hold it as {"class": "TaskSethnarAfterTimeline"}.
class TaskSethnarAfterTimeline : public Blackbox::Tasks::Task, public virtual ITaskTriggerable {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
