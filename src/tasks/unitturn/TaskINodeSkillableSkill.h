#pragma once

#include "blackbox/TaskItem.h"
#include "tasks/unitturn/ITaskNodeSkillable.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The base of every skill task: the owner unit is its item, and it keeps the skill played. The
// skill belongs to the unit's skill container, so the task keeps it weakly and answers none once
// it is gone. Its own routine does nothing; the skill tasks derived from it play the skill and
// put the skill's owner buffs on and off.
class TaskINodeSkillableSkill : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                public virtual ITaskNodeSkillable {
public:
    // Empty, for a task made from a template and given its owner and skill with Setup.
    TaskINodeSkillableSkill();
    TaskINodeSkillableSkill(Entities::INodeSkillable* owner, Data::ISkill* skill);

    void Setup(Entities::INodeSkillable* owner, Data::ISkill* skill) override;
    Data::ISkill* GetSkill() const override;
    Entities::INodeSkillable* GetNodeSkillable() const override { return item; }

    // Gives the owner each buff of the skill's owner-buff list, in list order, one after the
    // other. Nothing for an owner that holds no buffs or a skill without the list.
    virtual Brasswick::Engine::Routine ApplyBuffs();
    // For each listed buff, takes off every buff of the owner of its kind (newest first), all
    // instances. Same conditions.
    virtual Brasswick::Engine::Routine RemoveBuffs();

    // The task's text, then " node: " with the owner's object name and " skill: " with the skill.
    std::string ToString() const override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    // The skill as its owner's container holds it; none when it is gone or held elsewhere.
    std::shared_ptr<Data::ISkill> SharedSkill() const;

private:
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
