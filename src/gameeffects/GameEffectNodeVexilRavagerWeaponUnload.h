/*
 * Declares the reverse of the ravager's load effect; it takes only the node, since the value to
 * write is fixed in Apply.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavager;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Unloads the ravager's weapon.
class GameEffectNodeVexilRavagerWeaponUnload : public GameEffectItem<Entities::NodeVexilRavager*> {
public:
    explicit GameEffectNodeVexilRavagerWeaponUnload(Entities::NodeVexilRavager* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
