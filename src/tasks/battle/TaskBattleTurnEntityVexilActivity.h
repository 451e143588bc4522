#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle {
class TurnEntityVexilActivity;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The opening phase of every full turn: the full turn begins, the enemy-activity banner shows
// for a moment, then (from the second full turn on, after the pickups are refilled) the
// commanders collect cognition; the entry then ends.
class TaskBattleTurnEntityVexilActivity : public Blackbox::Tasks::Task {
public:
    static constexpr float BANNER_SECONDS = 0.5f;

    // The entry stays in the turn order for as long as its turn runs.
    explicit TaskBattleTurnEntityVexilActivity(TurnEntityVexilActivity* turnEntity) : turnEntity(turnEntity) {}

    TurnEntityVexilActivity* GetTurnEntity() const { return turnEntity; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    TurnEntityVexilActivity* turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Tasks
