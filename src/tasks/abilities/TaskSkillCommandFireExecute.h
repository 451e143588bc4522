#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The ordered volley: paid first, the commander gives the order, then every troop in range at
// that moment that can hit the target fires its best base attack at it, one after the other,
// as special attacks (no cost, no use counted, no counter-attack); the volley stops once the
// target is gone, or dead for good. It ends the skill. Without a target it ends at once, unpaid.
class TaskSkillCommandFireExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillCommandFireExecute() = default;
    TaskSkillCommandFireExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, Entities::INodeDestroyable* target)
        : TaskINodeSkillableSkillExecute(owner, skill), target(target)
    {
    }

    Entities::INodeDestroyable* GetTarget() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeDestroyable* target = nullptr;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
