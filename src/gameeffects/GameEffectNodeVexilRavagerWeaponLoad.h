/*
 * Declares an effect for the plain ravager; the heavy one is a separate node type with its own
 * record and its own load effect.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavager;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Loads the ravager's weapon.
class GameEffectNodeVexilRavagerWeaponLoad : public GameEffectItem<Entities::NodeVexilRavager*> {
public:
    explicit GameEffectNodeVexilRavagerWeaponLoad(Entities::NodeVexilRavager* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
