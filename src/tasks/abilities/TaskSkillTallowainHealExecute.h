#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The Tallowain heal of one unit: the owner prays, the heal lands at once and the use is paid
// after it; it ends the skill itself. Without a target it ends at once, unpaid.
class TaskSkillTallowainHealExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillTallowainHealExecute() = default;
    TaskSkillTallowainHealExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, Entities::INodeDestroyable* target,
                                  int healValue)
        : TaskINodeSkillableSkillExecute(owner, skill),
          target(target),
          healValue(healValue)
    {
    }

    Entities::INodeDestroyable* GetTarget() const { return target; }
    int GetHealValue() const { return healValue; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeDestroyable* target = nullptr;
    int healValue = 0;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
