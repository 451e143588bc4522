#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored swarm drops the member models it was spawned with, last first, and gains as many
// members as it saved, each on its own character lane. The saved count comes from a file, so it is
// held to the swarm's position slots.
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
