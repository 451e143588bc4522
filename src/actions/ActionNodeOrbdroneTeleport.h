#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Actions {

// Puts the drone at the destination at once. Noted "ActionNodeOrbdroneTeleport <drone> <teleport>".
// With `teleport` its object jumps to its owner's cell when the step plays (none, with a warning,
// for a drone without owner); without, its object stays where it is.
class ActionNodeOrbdroneTeleport : public Blackbox::Actions::ActionItem<Entities::NodeOrbdrone*> {
public:
    ActionNodeOrbdroneTeleport(Entities::NodeOrbdrone* drone, glm::vec3 destination, bool teleport);

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    glm::vec3 destination;
    bool teleport;
};

} // namespace Cindral::Dungeon::Actions
