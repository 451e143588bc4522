#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Actions {

// Opens or blocks the unit's cells (and re-scans them). A dead unit that cannot come back never
// blocks its cells again. Queues no steps.
class ActionINodeWalkable : public Blackbox::Actions::ActionItem<Entities::INode*> {
public:
    ActionINodeWalkable(Entities::INode* unit, bool walkable);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    bool walkable;
};

} // namespace Cindral::Dungeon::Actions
