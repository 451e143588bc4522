#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The task in which the player deploys units: at the start of a battle and for a
// reinforcement. The screens only ask whether it is the current task. Here: a task that does
// nothing; the deployment itself comes with the battle flow.
class TaskBattleDeployCindralEntities : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
