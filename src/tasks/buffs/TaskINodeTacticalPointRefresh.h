#pragma once

#include "tasks/buffs/TaskINodeTacticalPointItem.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Keeps a cognition source in step with whether it can be collected from: lit with its point
// bar showing the points it holds now, or switched off with the bar hidden.
class TaskINodeTacticalPointRefresh : public TaskINodeTacticalPointItem {
public:
    using TaskINodeTacticalPointItem::TaskINodeTacticalPointItem;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
