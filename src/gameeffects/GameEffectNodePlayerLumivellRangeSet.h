#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>
#include <unordered_set>
#include <utility>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The cells of the side's main and weak data-net ranges; the side holds these set objects
// themselves, not copies.
class GameEffectNodePlayerLumivellRangeSet : public GameEffectItem<Entities::NodePlayer*> {
public:
    GameEffectNodePlayerLumivellRangeSet(Entities::NodePlayer* item,
                                         std::shared_ptr<std::unordered_set<Grids::GridNode*>> mainNodes,
                                         std::shared_ptr<std::unordered_set<Grids::GridNode*>> weakNodes)
        : GameEffectItem(item), mainNodes(std::move(mainNodes)), weakNodes(std::move(weakNodes))
    {
    }

    void Apply() override;

    std::shared_ptr<std::unordered_set<Grids::GridNode*>> mainNodes;
    std::shared_ptr<std::unordered_set<Grids::GridNode*>> weakNodes;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
