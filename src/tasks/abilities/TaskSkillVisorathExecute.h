#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The Visorath: the same protection as the defensive matrix with its own sound and a text of the
// dodge chance granted. A unit owning no skills cannot be protected: it ends at once, unpaid. The aim ends the skill. Without a target it
// ends at once, unpaid.
class TaskSkillVisorathExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillVisorathExecute() = default;
    TaskSkillVisorathExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, std::shared_ptr<Grids::TargetDestroyableInfo> target)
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
