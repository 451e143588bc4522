#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The healing claw on the unit the aim found: paid first, then the two turn toward each other,
// the owner repairs and the heal of the rule's values lands. The aim ends the skill. Without a
// target it ends at once, unpaid.
class TaskSkillHealingClawExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillHealingClawExecute() = default;
    TaskSkillHealingClawExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, std::shared_ptr<Grids::TargetDestroyableInfo> target)
        : TaskINodeSkillableSkillExecute(owner, skill),
          target(std::move(target))
    {
    }

    const std::shared_ptr<Grids::TargetDestroyableInfo>& GetTarget() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Grids::TargetDestroyableInfo> target;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
