#pragma once

#include "blackbox/ITask.h"
#include "blackbox/ITaskActive.h"
#include "blackbox/TaskConfig.h"

namespace Cindral::Dungeon::Blackbox::Tasks {

// A sub-task: runs beside the main task, filed under its kind.
class ITaskSub : public virtual ITask, public virtual ITaskActive {
public:
    virtual TaskConfig::SUBTASK_TYPE GetSubTaskType() const = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
