#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the holder's side each side buff the unit buff lends. Here: the task under its own class; running it notes its class and changes nothing.
class TaskBuffUnitBuffPlayerSpawn : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
