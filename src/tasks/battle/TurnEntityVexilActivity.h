#pragma once

#include "tasks/battle/TurnEntity.h"

namespace Cindral::Dungeon::Battle {

// The fixed entry of the opening phase of every full turn, shown as the enemy's activity. Its turn task comes with the turn loop.
class TurnEntityVexilActivity : public TurnEntity {
public:
    static constexpr std::int32_t INITIATIVE = 2147482647;
    TurnEntityVexilActivity() : TurnEntity(INITIATIVE) {}
};

} // namespace Cindral::Dungeon::Battle
