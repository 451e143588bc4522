#pragma once

#include "entities/NodeVexilTurretCross.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Readies a cross turret when its battle starts: the weapons of the sides it has shown, the others
// hidden (bottom, left, top, right). It neither enables nor disables the turret.
class TaskINodeInteractiveVexilTurretCrossInitialize : public TaskINodeInteractive<Entities::NodeVexilTurretCross> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
