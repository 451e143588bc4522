#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Actions {

// A member has left: the swarm's health maximum loses one member's share (the swarm still
// reports its own maximum, so its health stays within it); its life bar is set again.
class ActionNodeMiteRemoveModelUpdateLife : public Blackbox::Actions::ActionItem<Entities::NodeMites*> {
public:
    explicit ActionNodeMiteRemoveModelUpdateLife(Entities::NodeMites* swarm) : ActionItem(swarm) {}

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    // The life was changed: a swarm without its definition shows nothing either.
    bool applied = false;
};

} // namespace Cindral::Dungeon::Actions
