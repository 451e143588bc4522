#pragma once

#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Readies a static fireball when its battle starts: an active one (awake and not disabled) is
// enabled through the enable task, any other disabled through the disable task.
class TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize
    : public TaskINodeInteractive<Entities::NodeVexilOrrivaxFireballStatic> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
