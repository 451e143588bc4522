#pragma once

#include "entities/NodeGenerator.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// A shield generator's turn: once the timeline is empty its health bar comes up, its first
// enabled GENERATOR_SHIELD skill runs a fresh execution to its end, and once the timeline is
// empty again the bar goes. A generator without that skill is a content error naming it: the bar
// goes again and nothing is shielded.
class TaskINodeInteractiveGeneratorExecute : public TaskINodeInteractive<Entities::NodeGenerator> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    // A generator may always shield.
    static bool CanExecute(Entities::INodeInteractive* generator);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
