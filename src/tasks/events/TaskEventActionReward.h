#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"
#include "tasks/events/TaskEventActionTrigger.h"

#include <cstdint>

namespace Cindral::Dungeon::Exploration::Tasks {

// Base of the tasks that give a reward; TYPE tells a gain from a loss where a reward can be
// either.
class TaskEventActionReward : public TaskEventActionTrigger<DungeonEventDialogActionReward> {
public:
    enum class TYPE : std::int32_t { ADD = 0, SUBSTRACT = 1 };
    static bool IsValid(TYPE value) { return value == TYPE::ADD || value == TYPE::SUBSTRACT; }

    using TaskEventActionTrigger::TaskEventActionTrigger;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
