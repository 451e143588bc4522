#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Re-scans the cell on its graph (height, slope, obstacles).
class GameEffectGridNodeAStarScan : public GameEffectItem<Grids::GridNode*> {
public:
    explicit GameEffectGridNodeAStarScan(Grids::GridNode* item);

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
