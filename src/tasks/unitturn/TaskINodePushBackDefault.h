#pragma once

#include "tasks/unitturn/TaskINodePushBack.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The push-back of any unit that is not a swarm.
class TaskINodePushBackDefault : public TaskINodePushBack {
public:
    using TaskINodePushBack::TaskINodePushBack;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
