#pragma once

#include "blackbox/GameEffect.h"


namespace Cindral::Dungeon::Blackbox::GameEffects {

// Sets the mission's awakening gauge to the level, without bounds.
class GameEffectDungeonAwakeSet : public GameEffect {
public:
    explicit GameEffectDungeonAwakeSet(int awakeLevel)
        : awakeLevel(awakeLevel)
    {
    }

    void Apply() override;

private:
    int awakeLevel;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
