#pragma once

#include "data/BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "data/BuffPhysicalDamage.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffAdd.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit it runs on the side buff's inner buff: its extra physical damage (a BuffPhysicalDamage of the side buff's `damageAdded`).
class TaskBuffPlayerCantOfTheDulvenrowUpdateDamagePhysicalAdd : public TaskBuffPlayerInnerBuffAdd<Data::BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
