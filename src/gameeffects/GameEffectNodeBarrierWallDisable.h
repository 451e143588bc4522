/*
 * Pairs one wall with an Apply that clears its flag. The effect holds a raw pointer and owns
 * nothing, so the wall must still exist when Apply runs.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Switches the barrier wall off.
class GameEffectNodeBarrierWallDisable : public GameEffectItem<Entities::NodeBarrierWall*> {
public:
    explicit GameEffectNodeBarrierWallDisable(Entities::NodeBarrierWall* item) : GameEffectItem(item) {}

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
