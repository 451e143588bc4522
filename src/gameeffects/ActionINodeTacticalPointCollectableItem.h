#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
class NodeTacticalPointVexilArchive;
}

namespace Cindral::Dungeon::Blackbox::Actions {

// A presentation-only action on a cognition store: only a store of exactly the archive class
// has something to show (a subclass of it does not), through the archive overload.
class ActionINodeTacticalPointCollectableItem : public ActionItem<Entities::INodeTacticalPointCollectable*> {
public:
    explicit ActionINodeTacticalPointCollectableItem(Entities::INodeTacticalPointCollectable* item) : ActionItem(item) {}

    void ManageGameEffects() override {}
    void ManageSteps() override;
    virtual void ManageSteps(Entities::NodeTacticalPointVexilArchive& /*archive*/) {}
};

} // namespace Cindral::Dungeon::Blackbox::Actions
