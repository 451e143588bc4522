#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The blessing of the unit chosen in the aim: paid first, the owner turns to it and prays, the
// prayer's effect lands on it with the skill's target buffs, and the skill ends. Without a
// target it ends at once, unpaid.
class TaskSkillBlessExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillBlessExecute() = default;
    TaskSkillBlessExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, Entities::INodeControllable* target)
        : TaskINodeSkillableSkillExecute(owner, skill),
          target(target)
    {
    }

    Entities::INodeControllable* GetTarget() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeControllable* target = nullptr;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
