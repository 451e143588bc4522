#pragma once

#include "tasks/buffs/TaskINodeTacticalPointItem.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Every player unit in reach of a cognition source that can still take points collects from it,
// in the side's unit order: each one's amount is worked out after the collections before it, so
// a second commander gets what the gauge and the source have left.
class TaskINodeTacticalPointTryCollect : public TaskINodeTacticalPointItem {
public:
    using TaskINodeTacticalPointItem::TaskINodeTacticalPointItem;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
