#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A heavy ravager saved with its weapon loaded shows it loaded.
class TaskLoadDataNodeVexilRavagerHeavy : public TaskLoadData<Entities::NodeVexilRavagerHeavy> {
public:
    explicit TaskLoadDataNodeVexilRavagerHeavy(Entities::NodeVexilRavagerHeavy* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
