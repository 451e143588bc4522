/*
 * Declares an action that works through ManageGameEffects alone, where the store it was built with
 * is reset; ManageSteps is empty, so the action adds no steps to play.
 */
#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Blackbox::Actions {

// Resets a cognition store, at once; shows nothing.
class ActionINodeTacticalPointCollectableReset : public ActionItem<Entities::INodeTacticalPointCollectable*> {
public:
    explicit ActionINodeTacticalPointCollectableReset(Entities::INodeTacticalPointCollectable* item) : ActionItem(item) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Blackbox::Actions
