#pragma once

#include "tasks/enemy/ITaskINodeSkillableTeleport.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Enemy::Tasks {

// The overlord phases to the cell the AI chose as a lord does, silently, between its own two
// effects: the camera on it, its departure effect, the blink out, the teleport onto the
// destination, the blink back in where the camera finds it, its arrival effect, then the skill is
// paid. A later SetDestination replaces the stored one.
class TaskSkillLordVelkhorTeleport : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute,
                                     public virtual ITaskINodeSkillableTeleport {
public:
    TaskSkillLordVelkhorTeleport() = default;
    TaskSkillLordVelkhorTeleport(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    void SetDestination(const glm::vec3& value) override { destination = value; }
    const glm::vec3& GetDestination() const { return destination; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    glm::vec3 destination{0.0f};
};

} // namespace Cindral::Dungeon::Enemy::Tasks
