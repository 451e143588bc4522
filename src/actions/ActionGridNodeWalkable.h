#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Actions {

// Opens or closes one cell on its graph, at once (with `scan`, an opened cell is re-checked
// against the scene too). Queues no steps.
class ActionGridNodeWalkable : public Blackbox::Actions::ActionItem<Grids::GridNode*> {
public:
    ActionGridNodeWalkable(Grids::GridNode* cell, bool walkable, bool scan);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    bool walkable;
    bool scan;
};

} // namespace Cindral::Dungeon::Actions
