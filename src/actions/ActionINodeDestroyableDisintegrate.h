#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Actions {

// The disintegration of one dead destroyable. This base does nothing; the default one and the
// kinds' own ones fade the body out or break the object.
class ActionINodeDestroyableDisintegrate : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    explicit ActionINodeDestroyableDisintegrate(Entities::INodeDestroyable* node) : ActionItem(node) {}

    Entities::INodeDestroyable* GetNode() const { return item; }
    void ManageGameEffects() override {}
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
