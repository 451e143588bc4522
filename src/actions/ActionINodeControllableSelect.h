#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Actions {

// Selects the unit at the start of its control: for a unit of the player's side its own cells
// stop blocking paths (so its move can start from them); nothing for another side. It notes
// the call and queues no presentation step.
class ActionINodeControllableSelect : public Blackbox::Actions::ActionItem<Entities::INodeControllable*> {
public:
    explicit ActionINodeControllableSelect(Entities::INodeControllable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
