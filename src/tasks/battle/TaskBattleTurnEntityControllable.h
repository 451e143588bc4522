#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class TurnEntityControllable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The main task of a unit's turn entry: input cleared and the timeline played, the unit's player
// decides who plays it: the player through the unit control when that player is controllable,
// whatever its faction; the unit's behaviour tree otherwise. An entry without unit, side or player
// ends the turn at once with a warning naming the entry.
class TaskBattleTurnEntityControllable : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleTurnEntityControllable(std::shared_ptr<TurnEntityControllable> turnEntity);
    ~TaskBattleTurnEntityControllable() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<TurnEntityControllable> turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Tasks
