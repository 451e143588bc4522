#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Enemy::Tasks {

// The jump-pack elite's jetpack jump to a cell: up 20 above its place, teleported to 20 above
// the destination, down onto it. Between the two teleports the unit stands in the air above the
// destination, so the searches of that interval see it there. Without the jetpack's point on
// the model or an effect in the library, that step is left out; the teleports are still made.
class TaskSkillSentinelJumpExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr float ELEVATION = 20.0f;
    static constexpr float SPEED = 10.0f;
    static constexpr float TURN_DEGREES_PER_SECOND = 180.0f;
    static constexpr const char* JETPACK_POINT = "POINT_VFX_SENTINEL_JETPACK";

    TaskSkillSentinelJumpExecute() = default;
    TaskSkillSentinelJumpExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, glm::vec3 destination)
        : TaskINodeSkillableSkillExecute(owner, skill), destination(destination)
    {
    }

    const glm::vec3& GetDestination() const { return destination; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    glm::vec3 destination{0.0f};
};

} // namespace Cindral::Dungeon::Enemy::Tasks
