#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// A full turn is counted: the turn number goes up and the player's control autosaves once;
// then every active barrier wall set to act on its own acts, in registry order. Without a turn
// manager nothing is counted and an error is logged.
class TaskBattleFullTurnNew : public Blackbox::Tasks::Task {
public:
    TaskBattleFullTurnNew() = default;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
