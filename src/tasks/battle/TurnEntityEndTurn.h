#pragma once

#include "tasks/battle/TurnEntity.h"

namespace Cindral::Dungeon::Battle {

// The fixed entry of the end of the full turn; not shown in the turn-order bar. Its turn task comes with the turn loop.
class TurnEntityEndTurn : public TurnEntity {
public:
    static constexpr std::int32_t INITIATIVE = -2147482648;
    TurnEntityEndTurn() : TurnEntity(INITIATIVE) {}
    bool DisplayInTimeline() const override { return false; }
};

} // namespace Cindral::Dungeon::Battle
