#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Attacks::Tasks {

// An attack along a line to an end point through every target given. Here: the attack base's
// frame around a strike that only notes itself ("<class> StartAttack <n> targets to (x, y, z)"),
// with no hit and no choreography along the line.
class TaskSkillAttackLineThroughtTargetsExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute {
public:
    TaskSkillAttackLineThroughtTargetsExecute();
    TaskSkillAttackLineThroughtTargetsExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackLineThroughtTargetsExecute() override;

    void SetDestination(const glm::vec3& endPoint) { destination = endPoint; }
    const glm::vec3& GetDestination() const { return destination; }

protected:
    Brasswick::Engine::Routine StartAttack() override;

private:
    glm::vec3 destination{0.0f};
};

} // namespace Cindral::Dungeon::Attacks::Tasks
