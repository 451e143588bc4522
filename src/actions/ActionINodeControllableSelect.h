#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Actions {

// Selects the unit at the start of its control: for a unit of the player's side the selection
// animation, the melee-aggro hint, its life and name and the skill bar refresh; nothing for
// another side. Here: it notes the call; its game effects and steps come with the unit
// actions work.
class ActionINodeControllableSelect : public Blackbox::Actions::ActionItem<Entities::INodeControllable*> {
public:
    explicit ActionINodeControllableSelect(Entities::INodeControllable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
