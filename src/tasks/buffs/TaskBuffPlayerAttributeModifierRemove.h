#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes the side buff's attribute modifier from the unit it runs on. Here: the task under its own class; running it notes its class and changes nothing.
class TaskBuffPlayerAttributeModifierRemove : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
