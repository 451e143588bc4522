#pragma once

#include "blackbox/ActionItem.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Dungeon::Actions {

// Takes a placed object out of the mission: unless it is a unit of the player's side, every
// grid entity in its object and below (inactive ones too, the subject first) is despawned, the
// battle records the object's GUID (once) as despawned, so a save made later removes it again,
// and no carrier takes the node along any more. The entities are gathered before the first is
// despawned, as a despawn may change the object's tree. Its scene object is left to the caller;
// queues no steps.
class ActionNodeDespawn : public Blackbox::Actions::ActionItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    explicit ActionNodeDespawn(Entities::Node* node);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
