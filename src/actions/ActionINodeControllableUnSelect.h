#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Actions {

// Takes the selection off the unit whose control ends. Here: it notes the call ("ActionINodeControllableUnSelect"); its effects and
// steps come with the unit actions work.
class ActionINodeControllableUnSelect : public Blackbox::Actions::ActionItem<Entities::INodeControllable*> {
public:
    explicit ActionINodeControllableUnSelect(Entities::INodeControllable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
