#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives a unit entering the data-net range the side buff's generated buff. Here: the task under its own class; running it notes its class and changes nothing.
class TaskBuffPlayerLumivellDamageIncreaseEnter : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
