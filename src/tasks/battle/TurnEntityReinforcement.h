#pragma once

#include "tasks/battle/TurnEntity.h"

namespace Cindral::Dungeon::Battle {

// The fixed entry of the player's reinforcement phase. Its turn task comes with the turn loop.
class TurnEntityReinforcement : public TurnEntity {
public:
    static constexpr std::int32_t INITIATIVE = 2147481647;
    TurnEntityReinforcement() : TurnEntity(INITIATIVE) {}
};

} // namespace Cindral::Dungeon::Battle
