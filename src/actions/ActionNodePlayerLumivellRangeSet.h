#pragma once

#include "blackbox/ActionItem.h"

#include <memory>
#include <unordered_set>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Actions {

// Stores the cells of a side's main and weak data-net ranges: the side holds the given set
// objects themselves, not copies. Queues no steps.
class ActionNodePlayerLumivellRangeSet : public Blackbox::Actions::ActionItem<Entities::NodePlayer*> {
public:
    using GridNodeSet = std::unordered_set<Grids::GridNode*>;
    using SharedSet = std::shared_ptr<GridNodeSet>;

    ActionNodePlayerLumivellRangeSet(Entities::NodePlayer* side, SharedSet mainNodes, SharedSet weakNodes);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    SharedSet mainNodes;
    SharedSet weakNodes;
};

} // namespace Cindral::Dungeon::Actions
