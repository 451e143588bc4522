#pragma once

#include "data/BuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"
#include "data/BuffDamageIncrease.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffAdd.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit it runs on the side buff's inner buff: its damage increase (a BuffDamageIncrease adding the side buff's `damageAdded`).
class TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageAdd : public TaskBuffPlayerInnerBuffAdd<Data::BuffPlayerIncantationOfTheBrathmoorUpdateDamage> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
