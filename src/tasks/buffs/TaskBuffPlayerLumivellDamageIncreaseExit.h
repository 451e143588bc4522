#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes the side buff's generated buff from a unit leaving the data-net range. Here: the task under its own class; running it notes its class and changes nothing.
class TaskBuffPlayerLumivellDamageIncreaseExit : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
