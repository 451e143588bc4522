#pragma once

#include "tasks/unitturn/ITaskNodeSkillableExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

class TaskINodeSkillableSkillUse;

// The base of every skill execution: its routine puts the owner buffs on and pays for the use
// (use counters, cognition points, the item's use), then refreshes the turn list on the task's
// lane. An opportunity, counter or special attack pays nothing. Once a turn, a base attack of a
// unit holding an available multi-task charge takes that charge instead of a use.
class TaskINodeSkillableSkillExecute : public TaskINodeSkillableSkill, public virtual ITaskNodeSkillableExecute {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // What the use costs and sets; only the move skill's execution asks otherwise.
    virtual float GetNbUse() const;
    virtual int GetNbUseInTurn() const;
    virtual int GetNbUseTotal() const;
    virtual int GetTacticalPointCost() const;
    virtual bool DisplaySpendTacticalPoint() const;

protected:
    TaskINodeSkillableSkillExecute() = default;
    // The use task built from the payment values above, counting the use and the item's as asked.
    std::shared_ptr<TaskINodeSkillableSkillUse> MakeUseTask(bool useSkill, bool useEquipment, int nbUseEquipment) const;

    TaskINodeSkillableSkillExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkill(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
