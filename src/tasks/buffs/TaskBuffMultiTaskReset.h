#pragma once

#include "data/BuffMultiTask.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// At each living turn start the buff's one extra action per turn is available again.
class TaskBuffMultiTaskReset : public TaskBuff<Data::BuffMultiTask> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
