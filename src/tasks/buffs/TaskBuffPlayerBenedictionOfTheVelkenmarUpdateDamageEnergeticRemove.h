#pragma once

#include "data/BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "data/BuffEnergyDamage.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffRemove.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes from the unit it runs on the side buff's inner buff: its extra energy damage (a BuffEnergyDamage of the side buff's `damageAdded`).
class TaskBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergeticRemove : public TaskBuffPlayerInnerBuffRemove<Data::BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
