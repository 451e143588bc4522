#pragma once

#include "tasks/enemy/ITaskNodeSkillableSkillTargetCollectable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetTacticalPointCollectableInfo;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The cutting-beam construct drains a cognition source: the source loses all its points and
// nobody gains them; a source that can give no more goes dark and its bar hides.
class TaskSkillScythidCollectCognitionExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute,
                                                public virtual ITaskNodeSkillableSkillTargetCollectable {
public:
    TaskSkillScythidCollectCognitionExecute() = default;
    TaskSkillScythidCollectCognitionExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    // A later source replaces an earlier one.
    void AddTargetInfo(std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> value) override { target = std::move(value); }
    const std::shared_ptr<Grids::TargetTacticalPointCollectableInfo>& GetTargetInfo() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> target;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
