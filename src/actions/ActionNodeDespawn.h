#pragma once

#include "blackbox/ActionItem.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Dungeon::Actions {

// Takes a placed object out of the battle: unless it is a unit the player commands, every grid
// entity in its object leaves the registry, and the battle records the object's GUID (once) as
// despawned, so a save made later removes it again. Its scene object is left to the caller;
// queues no steps.
class ActionNodeDespawn : public Blackbox::Actions::ActionItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    explicit ActionNodeDespawn(Entities::Node* node);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
