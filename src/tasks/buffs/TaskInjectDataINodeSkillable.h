#pragma once

#include "tasks/buffs/TaskInjectData.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A skillable unit's records say all there is: nothing to show.
class TaskInjectDataINodeSkillable : public TaskInjectData<Entities::INodeSkillable> {
public:
    explicit TaskInjectDataINodeSkillable(Entities::INodeSkillable* item) : TaskInjectData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
