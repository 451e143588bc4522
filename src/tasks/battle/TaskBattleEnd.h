#pragma once

#include "blackbox/Task.h"
#include "framework/Delegates/Event.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The close of a finished battle, won or lost, before its outcome shows: the game contexts reset,
// on a victory every pickup still holding cognition collected whole for the player's side (side
// by side, the i-th on interactive lane i), the bleeding marks cleared, every active node's
// battle end, the battle's canticles deactivated last to first, the battle's end action, then
// OnExecute.
class TaskBattleEnd : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleEnd(bool victory) : victory(victory) {}

    // Raised at the end of every run.
    static inline Brasswick::Delegates::Event<> OnExecute;

    bool IsVictory() const { return victory; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool victory;
};

} // namespace Cindral::Dungeon::Battle::Tasks
