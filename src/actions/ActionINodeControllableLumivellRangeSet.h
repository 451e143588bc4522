#pragma once

#include "blackbox/ActionItem.h"

#include <unordered_set>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Actions {

// Stores the cells of a unit's main and weak data-net ranges. Queues no steps.
class ActionINodeControllableLumivellRangeSet : public Blackbox::Actions::ActionItem<Entities::INodeControllable*> {
public:
    using GridNodeSet = std::unordered_set<Grids::GridNode*>;

    ActionINodeControllableLumivellRangeSet(Entities::INodeControllable* unit, GridNodeSet mainNodes, GridNodeSet weakNodes);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    GridNodeSet mainNodes;
    GridNodeSet weakNodes;
};

} // namespace Cindral::Dungeon::Actions
