#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/ITaskLoadData.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// After a load, a drone whose owner still carries its launcher and that was following a node
// follows it again (its followable is not saved): the set-follow action with the saved node and
// follow point. A drone whose launcher is gone stays where it is.
class TaskLoadDataNodeOrbdrone : public Blackbox::Tasks::Task,
                                 public Blackbox::Tasks::ITaskLoadData,
                                 public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskLoadDataNodeOrbdrone(Entities::NodeOrbdrone* drone) : drone(drone) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodeOrbdrone* drone;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
