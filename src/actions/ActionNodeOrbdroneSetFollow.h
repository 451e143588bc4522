#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class Node;
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Actions {

// The drone follows the node (or nothing) at that follow point; with a node, the step that turns
// its following on.
class ActionNodeOrbdroneSetFollow : public Blackbox::Actions::ActionItem<Entities::NodeOrbdrone*> {
public:
    ActionNodeOrbdroneSetFollow(Entities::NodeOrbdrone* drone, Entities::Node* node, int index);

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    Entities::Node* node;
    int index;
};

} // namespace Cindral::Dungeon::Actions
