#pragma once

#include "data/BuffPlayerHushmereBreakEnergyArmor.h"
#include "data/BuffArmorBreaker.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffAdd.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit it runs on the side buff's inner buff: its energy armour break (a BuffArmorBreaker of the side buff's `armorBreak`).
class TaskBuffPlayerHushmereEnergyArmorAdd : public TaskBuffPlayerInnerBuffAdd<Data::BuffPlayerHushmereBreakEnergyArmor> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
