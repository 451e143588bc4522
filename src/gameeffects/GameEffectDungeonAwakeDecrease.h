#pragma once

#include "blackbox/GameEffect.h"


namespace Cindral::Dungeon::Blackbox::GameEffects {

// Lowers the mission's awakening gauge by nb, never below 0 and never raising it.
class GameEffectDungeonAwakeDecrease : public GameEffect {
public:
    explicit GameEffectDungeonAwakeDecrease(int nb)
        : nb(nb)
    {
    }

    void Apply() override;

private:
    int nb;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
