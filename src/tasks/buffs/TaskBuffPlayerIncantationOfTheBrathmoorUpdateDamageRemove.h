#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes the canticle's per-unit buff (same GUID, oldest copy) from the unit it runs on. Here: the task under its own class; its effect comes with the buff tasks work.
class TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageRemove : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
