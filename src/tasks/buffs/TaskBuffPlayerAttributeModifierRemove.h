#pragma once

#include "actions/ActionIAttributableRemoveModifier.h"
#include "tasks/buffs/TaskBuffPlayerAttributeModifierChange.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes the side buff's attribute modifier from the unit it runs on (or from the side itself).
class TaskBuffPlayerAttributeModifierRemove
    : public TaskBuffPlayerAttributeModifierChange<Actions::ActionIAttributableRemoveModifier> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
