#pragma once

#include "gameeffects/ActionINodeTacticalPointCollectableItem.h"

namespace Cindral::Dungeon::Blackbox::Actions {

// Shows an archive's store lighting up: one call of its model's Enable on the default lane,
// played in turn with the other default-lane steps.
class ActionINodeTacticalPointCollectableEnable : public ActionINodeTacticalPointCollectableItem {
public:
    using ActionINodeTacticalPointCollectableItem::ActionINodeTacticalPointCollectableItem;
    using ActionINodeTacticalPointCollectableItem::ManageSteps;

    void ManageSteps(Entities::NodeTacticalPointVexilArchive& archive) override;
};

} // namespace Cindral::Dungeon::Blackbox::Actions
