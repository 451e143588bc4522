#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Raises the physical armour maximum of the unit it runs on. Here: the task under its own class; running it notes its class and changes nothing.
class TaskBuffPlayerUpdateArmorPhysicalAdd : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
