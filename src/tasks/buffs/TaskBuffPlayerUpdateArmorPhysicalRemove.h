#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Lowers the physical armour maximum of the unit it runs on. Here: the task under its own class; running it notes its class and changes nothing.
class TaskBuffPlayerUpdateArmorPhysicalRemove : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
