/*
 * Carries a pickup and the state it is to take from construction until the effects are applied.
 */
#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Actions {

// Switches a cognition pickup on or off.
class ActionINodeTacticalPointCollectableActive : public Blackbox::Actions::ActionItem<Entities::INodeTacticalPointCollectable*> {
public:
    ActionINodeTacticalPointCollectableActive(Entities::INodeTacticalPointCollectable* item, bool value);

    void ManageGameEffects() override;
    // The switch is a change of game state only; no step is queued to show it.
    void ManageSteps() override {}

private:
    bool value;
};

} // namespace Cindral::Dungeon::Actions
