#pragma once

#include "tasks/enemy/ITaskINodeSkillableTeleport.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Enemy::Tasks {

// A lord phases to the cell the AI chose: the camera on it, the blink out with its sound, the
// teleport onto the destination, the blink back in where the camera finds it and the wait after
// it, then the skill is paid. A later SetDestination replaces the stored one.
class TaskSkillLordTeleport : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute,
                              public virtual ITaskINodeSkillableTeleport {
public:
    TaskSkillLordTeleport() = default;
    TaskSkillLordTeleport(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    void SetDestination(const glm::vec3& value) override { destination = value; }
    const glm::vec3& GetDestination() const { return destination; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    glm::vec3 destination{0.0f};
};

} // namespace Cindral::Dungeon::Enemy::Tasks
