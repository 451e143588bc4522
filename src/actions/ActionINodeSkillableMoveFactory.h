#pragma once

#include "actions/ActionINodeSkillableMove.h"
#include "blackbox/ActionItem.h"
#include "blackbox/IActionFactoryOf.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// Picks one waypoint of a walk: the drone's own for exactly a drone, else the default, both
// handed the point and the speed.
class ActionINodeSkillableMoveFactory : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*>,
                                        public Blackbox::Actions::IActionFactoryOf<ActionINodeSkillableMove> {
public:
    ActionINodeSkillableMoveFactory(Entities::INodeSkillable* unit, const glm::vec3& destination, float speed)
        : ActionItem(unit), destination(destination), speed(speed)
    {
    }

    std::shared_ptr<ActionINodeSkillableMove> GetTypedAction() override;
    void ManageGameEffects() override {}
    void ManageSteps() override {}

private:
    glm::vec3 destination;
    float speed;
};

} // namespace Cindral::Dungeon::Actions
