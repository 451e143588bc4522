#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavager;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A ravager saved with its weapon loaded shows it loaded.
class TaskLoadDataNodeVexilRavager : public TaskLoadData<Entities::NodeVexilRavager> {
public:
    explicit TaskLoadDataNodeVexilRavager(Entities::NodeVexilRavager* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
