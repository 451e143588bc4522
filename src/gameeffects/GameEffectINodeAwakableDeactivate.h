/*
 * Stores which object to put to sleep; the constructor accepts a null pointer, and the refusal
 * comes only in Apply.
 */
#pragma once

#include "blackbox/GameEffect.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Puts the object back to sleep.
class GameEffectINodeAwakableDeactivate : public GameEffect {
public:
    explicit GameEffectINodeAwakableDeactivate(Entities::INodeAwakable* nodeAwakable)
        : nodeAwakable(nodeAwakable)
    {
    }

    void Apply() override;

private:
    // Not owned: keeping the effect does not keep the object alive.
    Entities::INodeAwakable* nodeAwakable;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
