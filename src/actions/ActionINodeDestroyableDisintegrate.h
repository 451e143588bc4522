#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Actions {

// The action that disintegrates one destroyable. Its effects and steps come with the unit actions;
// kinds hand out a default one made for themselves.
class ActionINodeDestroyableDisintegrate : public Blackbox::Actions::Action {
public:
    explicit ActionINodeDestroyableDisintegrate(Entities::INodeDestroyable* node) : node(node) {}

    Entities::INodeDestroyable* GetNode() const { return node; }
    void ManageGameEffects() override {}
    void ManageSteps() override {}

private:
    Entities::INodeDestroyable* node = nullptr;
};

} // namespace Cindral::Dungeon::Actions
