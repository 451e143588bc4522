#pragma once

#include "actions/ActionINodeDestroyableArmorPhysicalMaxAdd.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Raises the physical armour maximum of the unit it runs on by the buff's `armorMelee`, healing it by as much.
class TaskBuffUpdateArmorPhysicalAdd
    : public TaskBuffLifeMax<Data::BuffUpdateArmorPhysicalMax, Actions::ActionINodeDestroyableArmorPhysicalMaxAdd, &Data::BuffUpdateArmorPhysicalMax::armorMelee> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
