#pragma once

#include "actions/ActionINodeDestroyableArmorEnergeticMaxRemove.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Lowers the energy armour maximum of the unit it runs on by the buff's `armorEnergical`.
class TaskBuffUpdateArmorEnergeticRemove
    : public TaskBuffLifeMax<Data::BuffUpdateArmorEnergicalMax, Actions::ActionINodeDestroyableArmorEnergeticMaxRemove, &Data::BuffUpdateArmorEnergicalMax::armorEnergical> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
