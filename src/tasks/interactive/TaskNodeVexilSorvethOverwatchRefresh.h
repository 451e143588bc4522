#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Rebuilds the sniper's overwatch zone while it watches: the current zone, when there is one, is
// disarmed, the sniper builds a new one from its cell and watched direction, and that one is
// armed. Nothing while the sniper's record does not say `overwatch`, nor for a sniper that can
// have no zone.
class TaskNodeVexilSorvethOverwatchRefresh : public Blackbox::Tasks::TaskItem<Entities::NodeVexilSorveth*> {
public:
    explicit TaskNodeVexilSorvethOverwatchRefresh(Entities::NodeVexilSorveth* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
