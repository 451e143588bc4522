#pragma once

#include "blackbox/ActionItem.h"

#include <unordered_set>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Actions {

// Stores the cells of a side's main and weak data-net ranges. Queues no steps.
class ActionNodePlayerLumivellRangeSet : public Blackbox::Actions::ActionItem<Entities::NodePlayer*> {
public:
    using GridNodeSet = std::unordered_set<Grids::GridNode*>;

    ActionNodePlayerLumivellRangeSet(Entities::NodePlayer* side, GridNodeSet mainNodes, GridNodeSet weakNodes);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    GridNodeSet mainNodes;
    GridNodeSet weakNodes;
};

} // namespace Cindral::Dungeon::Actions
