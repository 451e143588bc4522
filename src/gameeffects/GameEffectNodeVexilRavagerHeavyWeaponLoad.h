/*
 * Declares an effect that takes the heavy ravager by raw pointer, which does not keep it alive, so
 * the node must outlast the effect's use.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Loads the heavy ravager's weapon.
class GameEffectNodeVexilRavagerHeavyWeaponLoad : public GameEffectItem<Entities::NodeVexilRavagerHeavy*> {
public:
    explicit GameEffectNodeVexilRavagerHeavyWeaponLoad(Entities::NodeVexilRavagerHeavy* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
