#pragma once

#include <memory>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The task that switches a restored barrier on or off as it was saved, once the grid is scanned:
// its kind's own enable or disable task, so its saved interactive flags stay as they were.
// None while the barrier is not an interactive object: the call is then noted.
std::shared_ptr<Blackbox::Tasks::Task> BarrierSwitchTask(Entities::INode* barrier, bool enable);

} // namespace Cindral::Dungeon::Buffs::Tasks
