#pragma once

#include "tasks/buffs/TaskINodeTacticalPointItem.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Lights a cognition source up when it can be collected from, or switches it off, without its
// point bar.
class TaskINodeTacticalPointInit : public TaskINodeTacticalPointItem {
public:
    using TaskINodeTacticalPointItem::TaskINodeTacticalPointItem;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
