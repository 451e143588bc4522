#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeRaggantSpawn;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored spawn point's records say all there is.
class TaskLoadDataNodeRaggantSpawn : public TaskLoadData<Entities::NodeRaggantSpawn> {
public:
    explicit TaskLoadDataNodeRaggantSpawn(Entities::NodeRaggantSpawn* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
