#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The start of every full turn: the turn is counted (and the barrier walls that act on their own
// act), the three sides' turns begin (player, enemy, third faction), then the interactive
// objects set to act at given full turns act.
class TaskBattleFullTurnBegin : public Blackbox::Tasks::Task {
public:
    TaskBattleFullTurnBegin() = default;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
