#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Starts the deployment phase of a launched battle. Here: it notes the call; the deployment
// comes with the battle flow work.
class TaskBattleLaunchDeploy : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
