#pragma once

#include "entities/NodeVexilTurret.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Lights a rotating turret and starts its sweep.
class TaskINodeInteractiveVexilTurretEnable : public TaskINodeInteractive<Entities::NodeVexilTurret> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
