#pragma once

#include "tasks/buffs/TaskInjectData.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A controllable unit's records say all there is: nothing to show.
class TaskInjectDataINodeControllable : public TaskInjectData<Entities::INodeControllable> {
public:
    explicit TaskInjectDataINodeControllable(Entities::INodeControllable* item) : TaskInjectData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
