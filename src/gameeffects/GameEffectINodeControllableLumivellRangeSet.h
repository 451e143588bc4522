#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>
#include <unordered_set>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The cells of the player's main and weak data-net ranges around the unit; the unit holds these
// set objects themselves, not copies.
class GameEffectINodeControllableLumivellRangeSet : public GameEffectItem<Entities::INodeControllable*> {
public:
    GameEffectINodeControllableLumivellRangeSet(Entities::INodeControllable* item,
                                                std::shared_ptr<std::unordered_set<Grids::GridNode*>> mainNodes,
                                                std::shared_ptr<std::unordered_set<Grids::GridNode*>> weakNodes);

    void Apply() override;

    std::shared_ptr<std::unordered_set<Grids::GridNode*>> mainNodes;
    std::shared_ptr<std::unordered_set<Grids::GridNode*>> weakNodes;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
