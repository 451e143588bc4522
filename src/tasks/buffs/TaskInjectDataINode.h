#pragma once

#include "tasks/buffs/TaskInjectData.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Puts a restored node where it was saved: teleported to its saved position, its pivot turned to its saved local rotation.
class TaskInjectDataINode : public TaskInjectData<Entities::INode> {
public:
    explicit TaskInjectDataINode(Entities::INode* item) : TaskInjectData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
