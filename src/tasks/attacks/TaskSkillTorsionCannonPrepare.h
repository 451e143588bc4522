#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of this weapon, on the circle aim: the main target is part of its own area.
class TaskSkillTorsionCannonPrepare : public TaskSkillAttackSingleTargetCircleAreaPrepare {
public:
    TaskSkillTorsionCannonPrepare() = default;
    TaskSkillTorsionCannonPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackSingleTargetCircleAreaPrepare(owner, skill) {}

    bool ChainOnTheMainTarget() const override { return true; }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
