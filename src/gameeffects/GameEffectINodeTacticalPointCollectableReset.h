/*
 * Declares an effect that needs only its target, since the collectable itself knows what to reset.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
// A forward declaration is enough, as only a pointer is held here.
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Resets the cognition store.
class GameEffectINodeTacticalPointCollectableReset : public GameEffectItem<Entities::INodeTacticalPointCollectable*> {
public:
    explicit GameEffectINodeTacticalPointCollectableReset(Entities::INodeTacticalPointCollectable* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
