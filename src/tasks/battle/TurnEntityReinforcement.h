#pragma once

#include "tasks/battle/TurnEntity.h"

namespace Cindral::Dungeon::Battle {

// The fixed entry of the player's reinforcement phase. Its turn task comes with the turn loop.
class TurnEntityReinforcement : public TurnEntity {
public:
    static constexpr std::int32_t INITIATIVE = 2147481647;
    TurnEntityReinforcement() : TurnEntity(INITIATIVE) {}

    // Never in the battle's first full turn (no execution yet and no offset), nor while the
    // Orrivax boss stands unactivated; otherwise only while a player's unit waits outside the
    // battle, alive.
    bool CanExecute(int offsetExecution) const override;
};

} // namespace Cindral::Dungeon::Battle
