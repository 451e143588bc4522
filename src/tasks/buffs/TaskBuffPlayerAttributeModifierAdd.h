#pragma once

#include "actions/ActionIAttributableAddModifier.h"
#include "tasks/buffs/TaskBuffPlayerAttributeModifierChange.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit it runs on the side buff's attribute modifier.
class TaskBuffPlayerAttributeModifierAdd : public TaskBuffPlayerAttributeModifierChange<Actions::ActionIAttributableAddModifier> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
