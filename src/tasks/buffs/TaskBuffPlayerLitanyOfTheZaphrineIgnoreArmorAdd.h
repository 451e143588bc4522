#pragma once

#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "data/BuffIgnoreArmor.h"
#include "tasks/buffs/TaskBuffPlayerInnerBuffAdd.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit it runs on the side buff's inner buff: its armour piercing (a BuffIgnoreArmor).
class TaskBuffPlayerLitanyOfTheZaphrineIgnoreArmorAdd : public TaskBuffPlayerInnerBuffAdd<Data::BuffPlayerLitanyOfTheZaphrineIgnoreArmor> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
