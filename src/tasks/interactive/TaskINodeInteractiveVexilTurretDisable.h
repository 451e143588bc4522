#pragma once

#include "entities/NodeVexilTurret.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Darkens a rotating turret and stops its sweep.
class TaskINodeInteractiveVexilTurretDisable : public TaskINodeInteractive<Entities::NodeVexilTurret> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
