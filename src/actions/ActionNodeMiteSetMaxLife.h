#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Actions {

// Gives the swarm the life of the members it shows: its health maximum becomes their number
// times one member's share and its health is healed by as much (within the maximum the swarm
// reports); its life bar is set again.
class ActionNodeMiteSetMaxLife : public Blackbox::Actions::ActionItem<Entities::NodeMites*> {
public:
    explicit ActionNodeMiteSetMaxLife(Entities::NodeMites* swarm) : ActionItem(swarm) {}

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    // The life was changed: a swarm without its definition shows nothing either.
    bool applied = false;
};

} // namespace Cindral::Dungeon::Actions
