#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Ends the sniper's overwatch: its current zone, when it has one, is disarmed, then the sniper
// stops watching and the zone leaves the registry (the sniper keeps it as its last zone).
class TaskNodeVexilSorvethOverwatchDeactive : public Blackbox::Tasks::TaskItem<Entities::NodeVexilSorveth*> {
public:
    explicit TaskNodeVexilSorvethOverwatchDeactive(Entities::NodeVexilSorveth* sorveth) : TaskItem(sorveth) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
