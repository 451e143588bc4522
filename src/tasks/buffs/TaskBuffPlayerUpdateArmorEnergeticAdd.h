#pragma once

#include "actions/ActionINodeDestroyableArmorEnergeticMaxAdd.h"
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Raises the energy armour maximum of the unit it runs on by the buff's `armorEnergical`, healing it by as much.
class TaskBuffPlayerUpdateArmorEnergeticAdd
    : public TaskBuffLifeMax<Data::BuffPlayerUpdateArmorEnergeticMax, Actions::ActionINodeDestroyableArmorEnergeticMaxAdd, &Data::BuffPlayerUpdateArmorEnergeticMax::armorEnergical> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
