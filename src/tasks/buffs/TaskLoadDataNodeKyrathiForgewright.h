#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeKyrathiForgewright;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The restored sect commander: its model and attachment points rebuilt at once, then shown
// downed as a commander is.
class TaskLoadDataNodeKyrathiForgewright : public TaskLoadData<Entities::NodeKyrathiForgewright> {
public:
    explicit TaskLoadDataNodeKyrathiForgewright(Entities::NodeKyrathiForgewright* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
