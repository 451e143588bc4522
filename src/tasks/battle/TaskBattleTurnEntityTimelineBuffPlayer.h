#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle {
class TurnEntityTimelineBuffPlayer;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The end of a side's timed-buff entry: once the entry has been passed its number of rounds, the
// buff comes off the side of the entry's faction, the entry leaves the turn order and the turn
// loop starts again on a clean routine stack. Otherwise nothing: the loop marks the entry
// executed as for any turn. Without the faction's side node (or a buff) nothing is taken off and
// the entry stays, with a warning.
class TaskBattleTurnEntityTimelineBuffPlayer : public Blackbox::Tasks::Task {
public:
    // The entry stays in the turn order for as long as its turn runs.
    explicit TaskBattleTurnEntityTimelineBuffPlayer(TurnEntityTimelineBuffPlayer* turnEntity) : turnEntity(turnEntity) {}

    TurnEntityTimelineBuffPlayer* GetTurnEntity() const { return turnEntity; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    TurnEntityTimelineBuffPlayer* turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Tasks
