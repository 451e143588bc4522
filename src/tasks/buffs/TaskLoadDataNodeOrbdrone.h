#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// After a load, a drone whose owner still carries its launcher and that was following a node
// follows it again (its followable is not saved): the set-follow action with the saved node and
// follow point. A drone whose launcher is gone stays where it is.
class TaskLoadDataNodeOrbdrone : public TaskLoadData<Entities::NodeOrbdrone> {
public:
    explicit TaskLoadDataNodeOrbdrone(Entities::NodeOrbdrone* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
