#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// The buff effect task under its own class; running it notes its class and changes nothing.
class TaskBuffReanimationProtocolAdd : public TaskBuffEffect {};

} // namespace Cindral::Dungeon::Buffs::Tasks
