#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
class INode;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Actions {

// An instant relocation: the unit and the drones that follow it take the destination's cell at
// once, the cells it leaves freed and the ones it lands on blocked when `updateWalkable` is set;
// a flying platform it leaves or lands on drops or takes it. The scene objects jump when the
// steps play; any effect or sound around the jump is the caller's.
class ActionINodeTeleport : public Blackbox::Actions::ActionItem<Entities::INode*> {
public:
    ActionINodeTeleport(Entities::INode* unit, glm::vec3 destination, bool updateWalkable);

    void ManageGameEffects() override;
    void ManageSteps() override;

    glm::vec3 destination;
    bool updateWalkable;
    // Found while the effects apply: the platforms the unit leaves and lands on, if any.
    Entities::FlyingPlatform* oldPlatform = nullptr;
    Entities::FlyingPlatform* newPlatform = nullptr;
};

} // namespace Cindral::Dungeon::Actions
