#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// An area blow on the volley: every unit of the cone struck at the same moment, no shot at a
// free cell.
class TaskSkillAreaMeleeExecute : public TaskSkillAttackConeAreaTargetMultiProjectilesExecute {
public:
    float WaitBetweenProjectiles() const override { return 0.0f; }
    int GetMaxProjectilesOnEmptyNodes() const override { return 0; }

protected:
    TaskSkillAreaMeleeExecute() = default;
    TaskSkillAreaMeleeExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackConeAreaTargetMultiProjectilesExecute(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
