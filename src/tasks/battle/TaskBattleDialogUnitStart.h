#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The first meetings at a battle's start (and when units have just appeared): every living enemy
// of the player's side, in the query's order, whose kind has an introduction not yet played
// plays it to its end before the next unit is looked at, so each kind is introduced once, on its
// first unit. Then, when any played, the camera goes back to the tactical view. Runs at once.
class TaskBattleDialogUnitStart : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool hasDialog = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
