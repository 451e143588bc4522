#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes the canticle's per-unit buff (same GUID, oldest copy) from the unit it runs on. Here: the task under its own class; running it notes its class and changes nothing.
class TaskBuffPlayerHushmereEnergyArmorRemove : public TaskBuffEffect {
};

} // namespace Cindral::Dungeon::Buffs::Tasks
