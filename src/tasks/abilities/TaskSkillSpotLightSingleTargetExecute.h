#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The spotlight on one enemy: paid first, the owner turns to it and points, and the enemy is
// marked to strike at the owner until the end of the full turn, with a threat line from it to
// the owner. A mark without an enemy to put it on ends at once, unpaid.
class TaskSkillSpotLightSingleTargetExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillSpotLightSingleTargetExecute() = default;
    TaskSkillSpotLightSingleTargetExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, Entities::INodeBuffable* target)
        : TaskINodeSkillableSkillExecute(owner, skill), target(target)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    Entities::INodeBuffable* GetTarget() const { return target; }

private:
    Entities::INodeBuffable* target = nullptr;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
