/*
 * Declares the counterpart of the heavy weapon load, taking the same kind of raw node pointer, so
 * the node has to outlive the effect's use.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Unloads the heavy ravager's weapon.
class GameEffectNodeVexilRavagerHeavyWeaponUnload : public GameEffectItem<Entities::NodeVexilRavagerHeavy*> {
public:
    explicit GameEffectNodeVexilRavagerHeavyWeaponUnload(Entities::NodeVexilRavagerHeavy* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
