#pragma once

#include "tasks/buffs/TaskINodeTacticalPointItem.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// At the end of a battle a cognition source is reset (by its own kind's rule), then switched
// off.
class TaskINodeTacticalPointBattleEnd : public TaskINodeTacticalPointItem {
public:
    using TaskINodeTacticalPointItem::TaskINodeTacticalPointItem;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
