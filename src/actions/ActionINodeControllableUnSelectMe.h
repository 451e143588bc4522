#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Actions {

// The end of the player's selection of a unit: its cells block paths again (rescanned), then its
// selection-end trigger and the marker taken off; for a destroyable its life bar hidden and its
// name text force-hidden.
class ActionINodeControllableUnSelectMe : public Blackbox::Actions::ActionItem<Entities::INodeControllable*> {
public:
    explicit ActionINodeControllableUnSelectMe(Entities::INodeControllable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
