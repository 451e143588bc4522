#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The cleanse of one unit: every burn, then every acid, then every Zorrik slowing it holds is
// taken off, the use paid after; it ends the skill itself. Without a target it ends at once,
// unpaid.
class TaskSkillCleanseExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillCleanseExecute() = default;
    TaskSkillCleanseExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    void SetTarget(Entities::INodeBuffable* unit) { target = unit; }
    Entities::INodeBuffable* GetTarget() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    template <class T>
    Brasswick::Engine::Routine RemoveAll();

    Entities::INodeBuffable* target = nullptr;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
