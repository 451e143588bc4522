#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Lowers the health maximum of the unit it runs on by the buff's `hp`. Here: the task under its own class; running it notes its class and changes nothing.
class TaskBuffPlayerUpdateHpRemove : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
