#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Sets up the prayer powers for the battle and refreshes the count on their button. Here: it
// notes the call; the rest comes with the canticle work.
class TaskCanticleInitialize : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
