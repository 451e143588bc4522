#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Lets the barrier wall switch by itself from now on; the first time, notes the battle's turn.
class GameEffectNodeBarrierWallAutoExecute : public GameEffectItem<Entities::NodeBarrierWall*> {
public:
    explicit GameEffectNodeBarrierWallAutoExecute(Entities::NodeBarrierWall* item) : GameEffectItem(item) {}

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
