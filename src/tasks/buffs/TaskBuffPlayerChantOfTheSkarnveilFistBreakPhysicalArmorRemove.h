#pragma once

#include "data/BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "data/BuffArmorBreaker.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffRemove.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes from the unit it runs on the side buff's inner buff: its physical armour break (a BuffArmorBreaker of the side buff's `armorBreak`).
class TaskBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmorRemove : public TaskBuffPlayerInnerBuffRemove<Data::BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
