#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Actions {

// Applies the unit's turn-end game effect at once. Here: it notes the call and queues no step.
class ActionINodeControllableTurnEnd : public Blackbox::Actions::ActionItem<Entities::INodeControllable*> {
public:
    explicit ActionINodeControllableTurnEnd(Entities::INodeControllable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
