#pragma once

#include "data/BuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"
#include "data/BuffDamageIncrease.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffRemove.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes from the unit it runs on the side buff's inner buff: its damage increase (a BuffDamageIncrease adding the side buff's `damageAdded`).
class TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageRemove : public TaskBuffPlayerInnerBuffRemove<Data::BuffPlayerIncantationOfTheBrathmoorUpdateDamage> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
