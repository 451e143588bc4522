#pragma once

#include "actions/ActionINodeDestroyableArmorPhysicalMaxRemove.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Lowers the physical armour maximum of the unit it runs on by the buff's `armorPhysical`.
class TaskBuffPlayerUpdateArmorPhysicalRemove
    : public TaskBuffLifeMax<Data::BuffPlayerUpdateArmorPhysicalMax, Actions::ActionINodeDestroyableArmorPhysicalMaxRemove, &Data::BuffPlayerUpdateArmorPhysicalMax::armorPhysical> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
