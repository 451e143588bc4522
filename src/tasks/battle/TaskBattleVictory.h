#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Ends the battle in progress as a victory. Here: it notes the call ("TaskBattleVictory"); the
// rewards and the return to the map come with the battle flow work.
class TaskBattleVictory : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
