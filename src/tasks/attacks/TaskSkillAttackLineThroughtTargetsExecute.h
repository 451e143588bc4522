#pragma once

#include "tasks/attacks/TaskSkillAttackProjectilesExecute.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Attacks::Tasks {

// A beam or heavy bolt along a line through every unit given, in the order the line met them:
// the volley's staggered shots, the weapon's projectile running to the line's end point
// (the attack action's custom destination), and no extra shot.
class TaskSkillAttackLineThroughtTargetsExecute : public TaskSkillAttackProjectilesExecute {
public:
    TaskSkillAttackLineThroughtTargetsExecute();
    TaskSkillAttackLineThroughtTargetsExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackLineThroughtTargetsExecute() override;

    // Stores the line's end point; nothing else.
    void SetDestination(const glm::vec3& endPoint) { destination = endPoint; }
    const glm::vec3& GetDestination() const { return destination; }

protected:
    void PrepareAction(Actions::ActionINodeAttack& action) override;

private:
    glm::vec3 destination{0.0f};
};

} // namespace Cindral::Dungeon::Attacks::Tasks
