#pragma once

#include "actions/ActionINodeSkillableMove.h"

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Actions {

// The drone's own waypoint: it takes the point at once and flies there turning toward it; no
// platform and no follower.
class ActionNodeOrbdroneMove : public ActionINodeSkillableMove {
public:
    ActionNodeOrbdroneMove(Entities::NodeOrbdrone* drone, glm::vec3 destination, float speed);

    void ManageGameEffects() override;
    void ManageSteps() override { AppendWalkTo(); }
};

} // namespace Cindral::Dungeon::Actions
