/*
 * Counterpart of the disabling effect, with the same shape: it carries just the wall, because the
 * value to write is fixed in Apply and not passed in.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Switches the barrier wall on.
class GameEffectNodeBarrierWallEnable : public GameEffectItem<Entities::NodeBarrierWall*> {
public:
    explicit GameEffectNodeBarrierWallEnable(Entities::NodeBarrierWall* item) : GameEffectItem(item) {}

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
