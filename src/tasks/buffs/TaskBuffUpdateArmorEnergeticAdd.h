#pragma once

#include "actions/ActionINodeDestroyableArmorEnergeticMaxAdd.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Raises the energy armour maximum of the unit it runs on by the buff's `armorEnergical`, healing it by as much.
class TaskBuffUpdateArmorEnergeticAdd
    : public TaskBuffLifeMax<Data::BuffUpdateArmorEnergicalMax, Actions::ActionINodeDestroyableArmorEnergeticMaxAdd, &Data::BuffUpdateArmorEnergicalMax::armorEnergical> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
