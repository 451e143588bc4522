#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The Othrin tech on one map object: paid first, the owner turns to it and works on it, and
// the object is switched off.
class TaskSkillOthrinTechExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillOthrinTechExecute() = default;
    TaskSkillOthrinTechExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, Entities::INodeInteractive* target)
        : TaskINodeSkillableSkillExecute(owner, skill), target(target)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    Entities::INodeInteractive* GetTarget() const { return target; }

private:
    Entities::INodeInteractive* target = nullptr;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
