/*
 * Declares an effect that carries a target and an amount, and changes the target only on Apply.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes nb points from the cognition store.
class GameEffectINodeTacticalPointCollectableCollect : public GameEffectItem<Entities::INodeTacticalPointCollectable*> {
public:
    GameEffectINodeTacticalPointCollectableCollect(Entities::INodeTacticalPointCollectable* item, int nb)
        : GameEffectItem(item), nb(nb)
    {
    }

    void Apply() override;

private:
    // Fixed at construction, so each Apply asks for the same amount again.
    int nb;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
