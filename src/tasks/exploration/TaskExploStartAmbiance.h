#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Starts the exploration ambience. Here: it notes the call; the ambience comes with the
// exploration work.
class TaskExploStartAmbiance : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
