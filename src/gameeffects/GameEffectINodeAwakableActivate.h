/*
 * Stores which object to wake and leaves it alone until Apply, so building the effect has no
 * influence on the object.
 */
#pragma once

#include "blackbox/GameEffect.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Wakes the object.
class GameEffectINodeAwakableActivate : public GameEffect {
public:
    explicit GameEffectINodeAwakableActivate(Entities::INodeAwakable* nodeAwakable)
        : nodeAwakable(nodeAwakable)
    {
    }

    void Apply() override;

private:
    // Not owned: the object has to exist for as long as Apply may run.
    Entities::INodeAwakable* nodeAwakable;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
