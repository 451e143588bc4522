/*
 * Fixes the number of points when the effect is made, so Apply uses that amount whatever happens
 * in between.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeHacker;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The collector gathers that many points.
class GameEffectINodeHackerCollect : public GameEffectItem<Entities::INodeHacker*> {
public:
    GameEffectINodeHackerCollect(Entities::INodeHacker* item, int nbPointCollected)
        : GameEffectItem(item), nbPointCollected(nbPointCollected)
    {
    }

    void Apply() override;

private:
    // Private and without a setter: a different amount needs a new effect.
    int nbPointCollected;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
