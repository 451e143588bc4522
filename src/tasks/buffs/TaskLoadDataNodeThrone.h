#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeThrone;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored throne that has executed frees its seat's cells, and one that held a lord seats a
// lord afresh (a seated lord is saved only as the throne's id of it).
class TaskLoadDataNodeThrone : public TaskLoadData<Entities::NodeThrone> {
public:
    explicit TaskLoadDataNodeThrone(Entities::NodeThrone* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
