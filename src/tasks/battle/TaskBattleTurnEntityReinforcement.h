#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The reinforcement phase: when the entry may act and the player's side holds the cost of its
// cheapest reserve troop, the troops waiting outside the battle are deployed on the free cells
// around the commanders; the entry then ends either way.
class TaskBattleTurnEntityReinforcement : public Blackbox::Tasks::Task {
public:
    // The entry stays in the turn order for as long as its turn runs.
    explicit TaskBattleTurnEntityReinforcement(ITurnEntity* turnEntity) : turnEntity(turnEntity) {}

    ITurnEntity* GetTurnEntity() const { return turnEntity; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    ITurnEntity* turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Tasks
