#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class NodeForgewright;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored commander that can come back is shown downed: "Reanimate_State" 1 on its model, and
// the death pose when it is also dead.
class TaskLoadDataNodeForgewright : public TaskLoadData<Entities::NodeForgewright> {
public:
    explicit TaskLoadDataNodeForgewright(Entities::NodeForgewright* item) : TaskLoadData(item) {}

    // The downed look shared by every revivable commander kind, appended by the task given.
    static void AppendDowned(Blackbox::Tasks::Task& task, Entities::INodeDestroyable* unit);

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
