/*
 * Carries the lord alone: neither damage nor the source of the hit is passed, so whoever reads the
 * flag learns just that a hit took place.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordSethnar;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Marks the lord Sethnar as hit.
class GameEffectNodeVexilLordSethnarHasBeenHit : public GameEffectItem<Entities::NodeVexilLordSethnar*> {
public:
    explicit GameEffectNodeVexilLordSethnarHasBeenHit(Entities::NodeVexilLordSethnar* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
