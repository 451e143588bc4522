#pragma once

#include "blackbox/TaskItem.h"
#include "tasks/unitturn/ITaskNodeSkillable.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The base of every skill task: the owner unit is its item, and it keeps the skill played. The
// skill belongs to the unit's skill container, so the task keeps it weakly and answers none once
// it is gone. Its own routine does nothing; the skill tasks derived from it play the skill.
class TaskINodeSkillableSkill : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                public virtual ITaskNodeSkillable {
public:
    // Empty, for a task made from a template and given its owner and skill with Setup.
    TaskINodeSkillableSkill();
    TaskINodeSkillableSkill(Entities::INodeSkillable* owner, Data::ISkill* skill);

    void Setup(Entities::INodeSkillable* owner, Data::ISkill* skill) override;
    Data::ISkill* GetSkill() const override;
    Entities::INodeSkillable* GetNodeSkillable() const override { return item; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
