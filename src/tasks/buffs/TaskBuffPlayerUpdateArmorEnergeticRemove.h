#pragma once

#include "actions/ActionINodeDestroyableArmorEnergeticMaxRemove.h"
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Lowers the energy armour maximum of the unit it runs on by the buff's `armorEnergical`.
class TaskBuffPlayerUpdateArmorEnergeticRemove
    : public TaskBuffLifeMax<Data::BuffPlayerUpdateArmorEnergeticMax, Actions::ActionINodeDestroyableArmorEnergeticMaxRemove, &Data::BuffPlayerUpdateArmorEnergeticMax::armorEnergical> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
