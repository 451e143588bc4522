#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A prop saved as destroyed shows its disabled look.
class TaskLoadDataNodeVexilProps : public TaskLoadData<Entities::NodeVexilProps> {
public:
    explicit TaskLoadDataNodeVexilProps(Entities::NodeVexilProps* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
