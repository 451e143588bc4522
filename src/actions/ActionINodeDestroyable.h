#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Actions {

// Base of the actions on one destroyable unit or object; on its own it changes and shows
// nothing.
class ActionINodeDestroyable : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    explicit ActionINodeDestroyable(Entities::INodeDestroyable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override {}
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
