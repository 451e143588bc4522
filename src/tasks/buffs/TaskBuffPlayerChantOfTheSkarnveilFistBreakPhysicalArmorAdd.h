#pragma once

#include "data/BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "data/BuffArmorBreaker.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffAdd.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit it runs on the side buff's inner buff: its physical armour break (a BuffArmorBreaker of the side buff's `armorBreak`).
class TaskBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmorAdd : public TaskBuffPlayerInnerBuffAdd<Data::BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
