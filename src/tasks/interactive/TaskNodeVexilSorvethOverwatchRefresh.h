#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Rebuilds the sniper's overwatch zone from its cell and facing while it watches. Here: it notes
// "<class> <sniper>"; the zone comes with the interactive objects work.
class TaskNodeVexilSorvethOverwatchRefresh : public Blackbox::Tasks::TaskItem<Entities::NodeVexilSorveth*> {
public:
    explicit TaskNodeVexilSorvethOverwatchRefresh(Entities::NodeVexilSorveth* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
