#pragma once

#include "blackbox/Task.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle {
class TurnEntityEndTurn;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The end of a full turn: the full turn's end, the awakening, every entry reset, the loop again.
// Here: it notes "TaskBattleTurnEntityEndTurn"; the work comes with the battle flow.
class TaskBattleTurnEntityEndTurn : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleTurnEntityEndTurn(std::shared_ptr<TurnEntityEndTurn> turnEntity)
        : turnEntity(std::move(turnEntity)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<TurnEntityEndTurn> turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Tasks
