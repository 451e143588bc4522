#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Actions {

// Selects the unit whose turn it is: for a player's unit its selection, life, name and skill
// bar. Here: it notes the call ("ActionINodeControllableSelect"); its effects and
// steps come with the unit actions work.
class ActionINodeControllableSelect : public Blackbox::Actions::ActionItem<Entities::INodeControllable*> {
public:
    explicit ActionINodeControllableSelect(Entities::INodeControllable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
