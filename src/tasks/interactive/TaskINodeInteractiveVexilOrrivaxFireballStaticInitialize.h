#pragma once

#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Readies a static fireball when its battle starts. Here: it notes
// "TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize <fireball>" and readies nothing.
class TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize
    : public TaskINodeInteractive<Entities::NodeVexilOrrivaxFireballStatic> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
