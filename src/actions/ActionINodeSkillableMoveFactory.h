#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// One step of a walk: the unit stands at the point at once (its position, its object's and the
// cell under the point on the grid it walks on; a point off that grid keeps its cell) and its
// walking step at that speed is queued. Here: it notes the step ("ActionINodeSkillableMoveFactory
// <unit> <x> <z> <speed>") and queues no step: no walking step, no moving platform and no
// following drone.
class ActionINodeSkillableMoveFactory : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    ActionINodeSkillableMoveFactory(Entities::INodeSkillable* unit, const glm::vec3& destination, float speed)
        : ActionItem(unit), destination(destination), speed(speed)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    glm::vec3 destination;
    float speed;
};

} // namespace Cindral::Dungeon::Actions
