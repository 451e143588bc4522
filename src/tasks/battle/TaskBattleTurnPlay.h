#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Base of the two ways a unit's turn is played: by the player through the unit control, or by
// the unit's behaviour tree. Each ends once control has been handed over; the turn itself ends
// later, from the player's or the tree's end of turn.
class TaskBattleTurnPlay : public Blackbox::Tasks::Task {
protected:
    TaskBattleTurnPlay() = default;
};

} // namespace Cindral::Dungeon::Battle::Tasks
