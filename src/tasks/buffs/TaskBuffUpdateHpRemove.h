#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// The buff effect task under its own class; its effect comes with the buff tasks work.
class TaskBuffUpdateHpRemove : public TaskBuffEffect {};

} // namespace Cindral::Dungeon::Buffs::Tasks
