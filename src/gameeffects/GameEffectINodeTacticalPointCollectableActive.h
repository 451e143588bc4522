/*
 * Declares an effect that carries a target and the state to give it, both fixed at construction.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Sets whether the cognition store is active.
class GameEffectINodeTacticalPointCollectableActive : public GameEffectItem<Entities::INodeTacticalPointCollectable*> {
public:
    GameEffectINodeTacticalPointCollectableActive(Entities::INodeTacticalPointCollectable* item, bool value)
        : GameEffectItem(item), value(value)
    {
    }

    void Apply() override;

private:
    // Read only when Apply runs; until then the collectable keeps its earlier state.
    bool value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
