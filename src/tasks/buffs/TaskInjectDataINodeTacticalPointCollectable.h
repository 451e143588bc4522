#pragma once

#include "tasks/buffs/TaskInjectData.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored cognition source is lit or switched off by the points it holds.
class TaskInjectDataINodeTacticalPointCollectable : public TaskInjectData<Entities::INodeTacticalPointCollectable> {
public:
    explicit TaskInjectDataINodeTacticalPointCollectable(Entities::INodeTacticalPointCollectable* item) : TaskInjectData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
