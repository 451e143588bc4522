#pragma once

#include "data/BuffPlayerHushmereBreakEnergyArmor.h"
#include "data/BuffArmorBreaker.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffRemove.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes from the unit it runs on the side buff's inner buff: its energy armour break (a BuffArmorBreaker of the side buff's `armorBreak`).
class TaskBuffPlayerHushmereEnergyArmorRemove : public TaskBuffPlayerInnerBuffRemove<Data::BuffPlayerHushmereBreakEnergyArmor> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
