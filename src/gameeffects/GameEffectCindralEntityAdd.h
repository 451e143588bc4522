#pragma once

#include "blackbox/GameEffect.h"

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Adds a unit to the player's playable units of the mission (no duplicate check).
class GameEffectCindralEntityAdd : public GameEffect {
public:
    explicit GameEffectCindralEntityAdd(Entities::INodePlayable* nodePlayable)
        : nodePlayable(nodePlayable)
    {
    }

    void Apply() override;

private:
    Entities::INodePlayable* nodePlayable;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
