#pragma once

#include "tasks/battle/TurnEntity.h"

#include <memory>

namespace Cindral::Dungeon::Battle {

// The fixed entry of the end of the full turn; not shown in the turn-order bar. Its turn task
// closes the full turn.
class TurnEntityEndTurn : public TurnEntity, public std::enable_shared_from_this<TurnEntityEndTurn> {
public:
    static constexpr std::int32_t INITIATIVE = -2147482648;
    TurnEntityEndTurn() : TurnEntity(INITIATIVE) {}
    bool DisplayInTimeline() const override { return false; }

protected:
    std::shared_ptr<Blackbox::Tasks::ITask> CreateTask() override;
};

} // namespace Cindral::Dungeon::Battle
