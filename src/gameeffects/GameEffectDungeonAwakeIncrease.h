#pragma once

#include "blackbox/GameEffect.h"


namespace Cindral::Dungeon::Blackbox::GameEffects {

// Raises the mission's awakening gauge by nb, kept within 0..35.
class GameEffectDungeonAwakeIncrease : public GameEffect {
public:
    explicit GameEffectDungeonAwakeIncrease(int nb)
        : nb(nb)
    {
    }

    void Apply() override;

private:
    int nb;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
