#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Sets the cell's walkability on its graph (and, with `scan`, re-scans it when walkable).
class GameEffectGridNodeWalkable : public GameEffectItem<Grids::GridNode*> {
public:
    GameEffectGridNodeWalkable(Grids::GridNode* item, bool walkable, bool scan);

    void Apply() override;

    bool walkable;
    bool scan;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
