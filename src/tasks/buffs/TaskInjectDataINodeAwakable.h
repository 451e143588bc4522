#pragma once

#include "tasks/buffs/TaskInjectData.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored awakable object wakes or sleeps as saved.
class TaskInjectDataINodeAwakable : public TaskInjectData<Entities::INodeAwakable> {
public:
    explicit TaskInjectDataINodeAwakable(Entities::INodeAwakable* item) : TaskInjectData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
