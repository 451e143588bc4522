#pragma once

#include "entities/NodeGenerator.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Puts a shield generator out: its idle effect stops, light and glow fade.
class TaskINodeInteractiveGeneratorDisable : public TaskINodeInteractive<Entities::NodeGenerator> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
