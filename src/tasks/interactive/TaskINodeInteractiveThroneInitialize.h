#pragma once

#include "entities/NodeThrone.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Seats a lord on a throne. Here: it notes "TaskINodeInteractiveThroneInitialize <throne>"
// and chooses, spawns and seats no lord.
class TaskINodeInteractiveThroneInitialize : public TaskINodeInteractive<Entities::NodeThrone> {
public:
    using TaskINodeInteractive::SetINodeInteractive;
    // The throne is not an interactive object yet, so it is also taken as itself.
    TaskINodeInteractiveThroneInitialize& SetINodeInteractive(Entities::NodeThrone* value)
    {
        nodeInteractive = value;
        return *this;
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
