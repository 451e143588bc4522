#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Actions {

// Switches a unit's activity (whether it takes part in the turns) at once through its game
// effect, and shows nothing. A missing unit changes nothing.
class ActionINodeControllableSetActive : public Blackbox::Actions::ActionItem<Entities::INodeControllable*> {
public:
    ActionINodeControllableSetActive(Entities::INodeControllable* unit, bool active) : ActionItem(unit), active(active) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    bool active;
};

} // namespace Cindral::Dungeon::Actions
