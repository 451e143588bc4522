#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
class INode;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Actions {

// One straight slide of a pushed unit to a point, keeping its facing: the unit and the drones
// that follow it take the point's cell at once; a flying platform it leaves or lands on drops
// or takes it. On screen the unit leaves the platform, slides at `speed` without turning, and
// lands on the new platform.
class ActionINodePush : public Blackbox::Actions::ActionItem<Entities::INode*> {
public:
    ActionINodePush(Entities::INode* unit, glm::vec3 destination, float speed);

    void ManageGameEffects() override;
    void ManageSteps() override;

    glm::vec3 destination;
    float speed;
    // Found while the effects apply: the platforms the unit leaves and lands on, if any.
    Entities::FlyingPlatform* oldPlatform = nullptr;
    Entities::FlyingPlatform* newPlatform = nullptr;
};

} // namespace Cindral::Dungeon::Actions
