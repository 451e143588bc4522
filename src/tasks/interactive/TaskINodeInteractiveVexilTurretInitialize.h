#pragma once

#include "entities/NodeVexilTurret.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Readies a rotating turret when its battle starts: an active one (awake and not disabled) is
// enabled through the enable task, lit and sweeping, any other disabled, dark and still.
class TaskINodeInteractiveVexilTurretInitialize : public TaskINodeInteractive<Entities::NodeVexilTurret> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
