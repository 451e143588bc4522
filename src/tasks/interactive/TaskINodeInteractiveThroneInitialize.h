#pragma once

#include "entities/NodeThrone.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Seats a lord on a throne: a lord of the mission's throne deployments spawned, not initialised,
// at the seat's collider, turned toward the seat's front, shown in its seated pose, and its
// unique id written into the throne's record. Without a lord from the configuration the throne
// stays empty. All on the task's lane.
class TaskINodeInteractiveThroneInitialize : public TaskINodeInteractive<Entities::NodeThrone> {
public:
    static constexpr const char* SEATED_TRIGGER = "Throne";

    using TaskINodeInteractive::SetINodeInteractive;
    // The loader hands the throne over as itself.
    TaskINodeInteractiveThroneInitialize& SetINodeInteractive(Entities::NodeThrone* value)
    {
        nodeInteractive = value;
        return *this;
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
