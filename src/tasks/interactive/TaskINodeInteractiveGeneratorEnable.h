#pragma once

#include "entities/NodeGenerator.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Lights a shield generator: its idle effect, light and glow.
class TaskINodeInteractiveGeneratorEnable : public TaskINodeInteractive<Entities::NodeGenerator> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
