#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
class TurnEntityTimelineBuff;
} // namespace Cindral::Dungeon::Battle

namespace Cindral::Dungeon::Battle::Tasks {

// The end of a unit's timed-buff entry: once the entry has been passed its number of rounds and
// its unit is known, that instance of the buff comes off the unit, the entry leaves the turn
// order and the turn loop starts again on a clean routine stack (the entry is then never marked
// executed). Otherwise nothing: the loop marks the entry executed as for any turn, so an entry
// whose unit is gone stays in the order.
class TaskBattleTurnEntityTimelineBuff : public Blackbox::Tasks::Task {
public:
    // The entry stays in the turn order for as long as its turn runs.
    explicit TaskBattleTurnEntityTimelineBuff(TurnEntityTimelineBuff* turnEntity) : turnEntity(turnEntity) {}

    TurnEntityTimelineBuff* GetTurnEntity() const { return turnEntity; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Takes the expired entry out of the battle's order and restarts the turn loop from a clean
    // stack; true when it did, and the calling routine, no longer on the stack, then waits a
    // frame rather than end. Without a turn manager it logs an error naming `name` and restarts
    // nothing.
    static bool LeaveOrderAndRestart(Blackbox::Tasks::Task& caller, const ITurnEntity* entry, const char* name);

private:
    TurnEntityTimelineBuff* turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Tasks
