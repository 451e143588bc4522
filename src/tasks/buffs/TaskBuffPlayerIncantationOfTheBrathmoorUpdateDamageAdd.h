#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit it runs on the canticle's per-unit buff. Here: the task under its own class; running it notes its class and changes nothing.
class TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageAdd : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
