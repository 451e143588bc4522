#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeSarcophagus;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored sarcophagus' records say all there is.
class TaskLoadDataNodeSarcophagus : public TaskLoadData<Entities::NodeSarcophagus> {
public:
    explicit TaskLoadDataNodeSarcophagus(Entities::NodeSarcophagus* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
