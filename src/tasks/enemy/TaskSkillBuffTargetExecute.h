#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetBuffableInfo;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// What the skills that strengthen the units around their user share: the use is paid and the
// owner buffs added, then every unit the skill's default targeting finds gets each of the skill's
// target buffs in turn, and the kind's BuffAdded runs for it before the next unit. A kind runs
// this routine inside its own presentation.
class TaskSkillBuffTargetExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    TaskSkillBuffTargetExecute() = default;
    TaskSkillBuffTargetExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    // Run once per found unit, after all its buffs were added, and awaited before the next one.
    virtual Brasswick::Engine::Routine BuffAdded(std::shared_ptr<Grids::TargetBuffableInfo> target) = 0;
    // The upper bound of the area of the skill's default targeting; 0 without one.
    float AreaRangeMax() const;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
