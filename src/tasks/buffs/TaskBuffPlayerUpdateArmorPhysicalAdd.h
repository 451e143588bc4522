#pragma once

#include "actions/ActionINodeDestroyableArmorPhysicalMaxAdd.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Raises the physical armour maximum of the unit it runs on by the buff's `armorPhysical`, healing it by as much.
class TaskBuffPlayerUpdateArmorPhysicalAdd
    : public TaskBuffLifeMax<Data::BuffPlayerUpdateArmorPhysicalMax, Actions::ActionINodeDestroyableArmorPhysicalMaxAdd, &Data::BuffPlayerUpdateArmorPhysicalMax::armorPhysical> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
