#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The battlefield optimisation: the chosen unit receives the skill's target buffs and a text of
// its damage and critical-chance gains; paid last. The aim ends the skill. Without a target it
// ends at once, unpaid.
class TaskSkillOptimizationOfBattlefiedExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillOptimizationOfBattlefiedExecute() = default;
    TaskSkillOptimizationOfBattlefiedExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, std::shared_ptr<Grids::TargetDestroyableInfo> target)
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
