#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Sets the walkability of every cell of the node's footprint (and, with `scan`, re-scans the
// walkable ones); nothing for a node on no cell.
class GameEffectINodeWalkable : public GameEffectItem<Entities::INode*> {
public:
    GameEffectINodeWalkable(Entities::INode* item, bool walkable, bool scan);

    void Apply() override;

    bool walkable;
    bool scan;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
