#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Actions {

// One waypoint of a walk: the unit and the drones that follow it take the point's cell at once
// (a point off the grid keeps the unit's cell); a flying platform it leaves or lands on drops or
// takes it. On screen the unit leaves the platform, walks to the point at `speed` turning toward
// it, and lands on the new platform; the following drones trail it by themselves.
class ActionINodeSkillableMove : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    ActionINodeSkillableMove(Entities::INodeSkillable* unit, glm::vec3 destination, float speed);

    void ManageGameEffects() override;
    void ManageSteps() override;

    glm::vec3 destination;
    float speed;
    // Found while the effects apply: the platforms the unit leaves and lands on, if any.
    Entities::FlyingPlatform* oldPlatform = nullptr;
    Entities::FlyingPlatform* newPlatform = nullptr;

protected:
    // The walk to the point; a speed that would never arrive jumps instead, with a warning.
    void AppendWalkTo();
};

} // namespace Cindral::Dungeon::Actions
