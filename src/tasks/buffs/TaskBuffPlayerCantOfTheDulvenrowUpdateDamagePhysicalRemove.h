#pragma once

#include "data/BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "data/BuffPhysicalDamage.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffRemove.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes from the unit it runs on the side buff's inner buff: its extra physical damage (a BuffPhysicalDamage of the side buff's `damageAdded`).
class TaskBuffPlayerCantOfTheDulvenrowUpdateDamagePhysicalRemove : public TaskBuffPlayerInnerBuffRemove<Data::BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
