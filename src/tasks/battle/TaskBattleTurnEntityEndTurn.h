#pragma once

#include "blackbox/Task.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle {
class TurnEntityEndTurn;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The end of a full turn, the main task of its fixed entry: the full turn's end, the awakening
// (the campaign's per-turn amount, 1 without a campaign), the entry executed, every entry ready
// again, then the loop on a clean stack.
class TaskBattleTurnEntityEndTurn : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleTurnEntityEndTurn(std::shared_ptr<TurnEntityEndTurn> turnEntity)
        : turnEntity(std::move(turnEntity)) {}

    // The awakening of one full turn: the campaign setting, 1 without a campaign.
    static int AwakeningPerTurn();

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<TurnEntityEndTurn> turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Tasks
