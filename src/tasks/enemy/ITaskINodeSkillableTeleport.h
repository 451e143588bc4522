#pragma once

#include "tasks/unitturn/ITaskNodeSkillable.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Enemy::Tasks {

// A skill execution that puts its owner somewhere else: the AI tells it where.
class ITaskINodeSkillableTeleport : public virtual UnitTurn::Tasks::ITaskNodeSkillable {
public:
    virtual void SetDestination(const glm::vec3& destination) = 0;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
