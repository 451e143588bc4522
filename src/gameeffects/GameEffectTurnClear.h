#pragma once

#include "blackbox/GameEffect.h"

namespace Cindral::Dungeon::Battle {
class TurnManager;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// A new battle: the turn number goes back to 0; the turn list and the current entry stay.
class GameEffectTurnClear : public GameEffect {
public:
    explicit GameEffectTurnClear(Battle::TurnManager* turnManager);

    void Apply() override;

    Battle::TurnManager* turnManager = nullptr;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
