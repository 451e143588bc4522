#pragma once

#include "tasks/enemy/ITaskNodeSkillableSkillTargetCollectable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetTacticalPointCollectableInfo;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The owner studies a cognition source: paid first, then one draw in each of the rule's values,
// summed, held to what the owner can collect from it this turn, is collected with the
// collection's own presentation. An owner that cannot collect pays and gets nothing; without a
// target it ends at once, unpaid. A later AddTargetInfo replaces the target.
class TaskSkillStudyOfPainExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute,
                                    public virtual Enemy::Tasks::ITaskNodeSkillableSkillTargetCollectable {
public:
    TaskSkillStudyOfPainExecute();
    TaskSkillStudyOfPainExecute(Entities::INodeSkillable* owner, Data::ISkill* skill,
                                std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> target);
    ~TaskSkillStudyOfPainExecute() override;

    void AddTargetInfo(std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> targetInfo) override;
    const std::shared_ptr<Grids::TargetTacticalPointCollectableInfo>& GetTarget() const { return targetCollectableInfo; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> targetCollectableInfo;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
