#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Blackbox::Actions {

// Takes nb points from a cognition store, at once; shows nothing.
class ActionINodeTacticalPointCollectableCollect : public ActionItem<Entities::INodeTacticalPointCollectable*> {
public:
    ActionINodeTacticalPointCollectableCollect(Entities::INodeTacticalPointCollectable* item, int nb)
        : ActionItem(item), nb(nb)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    int nb;
};

} // namespace Cindral::Dungeon::Blackbox::Actions
