#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes the side buff's attribute modifier from the unit it runs on. Here: the task under its own class; its effect comes with the buff tasks work.
class TaskBuffPlayerAttributeModifierRemove : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
