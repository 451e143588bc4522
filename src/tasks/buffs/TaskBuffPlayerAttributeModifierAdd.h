#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit it runs on the side buff's attribute modifier. Here: the task under its own class; its effect comes with the buff tasks work.
class TaskBuffPlayerAttributeModifierAdd : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
