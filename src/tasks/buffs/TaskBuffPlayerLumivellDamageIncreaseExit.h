#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes the side buff's generated buff from a unit leaving the data-net range. Here: the task under its own class; its effect comes with the buff tasks work.
class TaskBuffPlayerLumivellDamageIncreaseExit : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
