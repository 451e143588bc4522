#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored swarm drops the member models it was spawned with, last first, and gains as many
// members as it saved (TaskNodeMiteAddMite), the i-th on character lane i. The saved count comes
// from a file, so it is held to [0, min(slots, NB_MAX_MITES)] with a warning naming the unit.
class TaskLoadDataNodeMites : public TaskLoadData<Entities::NodeMites> {
public:
    explicit TaskLoadDataNodeMites(Entities::NodeMites* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;

private:
    int numberToRestore = 0;
    int index = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
