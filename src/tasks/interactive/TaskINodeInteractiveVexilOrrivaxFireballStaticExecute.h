#pragma once

#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// A static fireball's burn at a full turn. Here: it notes
// "TaskINodeInteractiveVexilOrrivaxFireballStaticExecute <fireball>" and burns nothing.
class TaskINodeInteractiveVexilOrrivaxFireballStaticExecute
    : public TaskINodeInteractive<Entities::NodeVexilOrrivaxFireballStatic> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    // A fireball may always burn.
    static bool CanExecute(Entities::INodeInteractive* fireball);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
