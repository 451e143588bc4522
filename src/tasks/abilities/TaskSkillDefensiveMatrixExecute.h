#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The defensive matrix: paid first, then the owner takes the chosen unit under its protection,
// each protection buff of the skill bound to that unit and given to the owner. The aim ends the skill. Without a target it
// ends at once, unpaid.
class TaskSkillDefensiveMatrixExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillDefensiveMatrixExecute() = default;
    TaskSkillDefensiveMatrixExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, std::shared_ptr<Grids::TargetDestroyableInfo> target)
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
