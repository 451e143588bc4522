#pragma once

#include "actions/ActionINodeDestroyableArmorPhysicalMaxRemove.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Lowers the physical armour maximum of the unit it runs on by the buff's `armorMelee`.
class TaskBuffUpdateArmorPhysicalRemove
    : public TaskBuffLifeMax<Data::BuffUpdateArmorPhysicalMax, Actions::ActionINodeDestroyableArmorPhysicalMaxRemove, &Data::BuffUpdateArmorPhysicalMax::armorMelee> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
