#pragma once

#include "data/BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "data/BuffEnergyDamage.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffAdd.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit it runs on the side buff's inner buff: its extra energy damage (a BuffEnergyDamage of the side buff's `damageAdded`).
class TaskBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergeticAdd : public TaskBuffPlayerInnerBuffAdd<Data::BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
