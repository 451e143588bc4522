#pragma once

#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "data/BuffIgnoreArmor.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffRemove.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes from the unit it runs on the side buff's inner buff: its armour piercing (a BuffIgnoreArmor).
class TaskBuffPlayerLitanyOfTheZaphrineIgnoreArmorRemove : public TaskBuffPlayerInnerBuffRemove<Data::BuffPlayerLitanyOfTheZaphrineIgnoreArmor> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
