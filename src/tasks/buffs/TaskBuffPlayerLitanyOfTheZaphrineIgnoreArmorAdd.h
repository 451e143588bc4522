#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit it runs on the canticle's per-unit buff. Here: the task under its own class; its effect comes with the buff tasks work.
class TaskBuffPlayerLitanyOfTheZaphrineIgnoreArmorAdd : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
