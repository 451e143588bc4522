#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the holder's side each side buff the unit buff lends. Here: the task under its own class; its effect comes with the buff tasks work.
class TaskBuffUnitBuffPlayerSpawn : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
