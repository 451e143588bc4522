#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit it runs on the side buff's attribute modifier. Here: the task under its own class; running it notes its class and changes nothing.
class TaskBuffPlayerAttributeModifierAdd : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
