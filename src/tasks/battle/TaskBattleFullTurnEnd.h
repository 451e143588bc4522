#pragma once

#include "blackbox/Task.h"
#include "framework/Delegates/Event.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The end of every full turn: every active buffable node, in registry order, ticks its buffs
// counted in full turns (delayed units too), the three sides' turns end (player, enemy, third
// faction), then OnExecute is raised for whoever listens (the campaign statistics).
class TaskBattleFullTurnEnd : public Blackbox::Tasks::Task {
public:
    static inline Brasswick::Delegates::Event<> OnExecute;

    TaskBattleFullTurnEnd() = default;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
