#pragma once

#include "entities/NodeVexilTurretCross.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Shows a cross turret's weapons of the sides it has, then darkens it.
class TaskINodeInteractiveVexilTurretCrossDisable : public TaskINodeInteractive<Entities::NodeVexilTurretCross> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
