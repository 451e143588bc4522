#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes back from the holder's side each side buff the unit buff lent. Here: the task under its own class; running it notes its class and changes nothing.
class TaskBuffUnitBuffPlayerDie : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
