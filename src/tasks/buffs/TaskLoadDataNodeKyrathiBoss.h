#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeKyrathiBoss;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The restored sect boss: shown downed as a commander is when it can come back; otherwise its
// reactor is put in its restored state.
class TaskLoadDataNodeKyrathiBoss : public TaskLoadData<Entities::NodeKyrathiBoss> {
public:
    explicit TaskLoadDataNodeKyrathiBoss(Entities::NodeKyrathiBoss* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
