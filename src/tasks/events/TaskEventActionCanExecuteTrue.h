#pragma once

#include "tasks/events/TaskEventActionCanExecute.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The answer of every action kind without a precondition.
class TaskEventActionCanExecuteTrue : public TaskEventActionCanExecute {
public:
    bool CanExecute() override { return true; }
};

} // namespace Cindral::Dungeon::Exploration::Tasks
