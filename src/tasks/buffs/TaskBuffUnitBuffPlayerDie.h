#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes back from the holder's side each side buff the unit buff lent. Here: the task under its own class; its effect comes with the buff tasks work.
class TaskBuffUnitBuffPlayerDie : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
