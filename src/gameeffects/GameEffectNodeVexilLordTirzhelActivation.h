/*
 * Carries the lord and no value, like the effect for the lord Quthran, but is bound to its own
 * node type, so the two cannot be mixed up.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordTirzhel;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Wakes the lord Tirzhel.
class GameEffectNodeVexilLordTirzhelActivation : public GameEffectItem<Entities::NodeVexilLordTirzhel*> {
public:
    explicit GameEffectNodeVexilLordTirzhelActivation(Entities::NodeVexilLordTirzhel* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
