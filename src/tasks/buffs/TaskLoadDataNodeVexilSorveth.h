#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A sniper saved in overwatch takes the overwatch pose again and re-arms its watched area.
class TaskLoadDataNodeVexilSorveth : public TaskLoadData<Entities::NodeVexilSorveth> {
public:
    explicit TaskLoadDataNodeVexilSorveth(Entities::NodeVexilSorveth* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
