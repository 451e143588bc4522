#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class INodePlayable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Abilities::Tasks {

// A commander's reinforcement: one troop of the mission's squad that is neither in the battle
// nor dead is placed by the deployment on any walkable cell of the ground grid, for free, its
// turn entry taking the initiative of the unit whose turn it is. Paid only when a troop came
// in; with no troop to call, the forbidden-action effect and nothing paid. It ends the skill.
class TaskSkillReinforcementExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    using Units = std::vector<Entities::INodePlayable*>;

    TaskSkillReinforcementExecute() = default;
    TaskSkillReinforcementExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}
    // The target is not kept: the troop and its cell are the player's choice in the deployment.
    TaskSkillReinforcementExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, Entities::INodeDestroyable* /*target*/)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    // The squad's troops that can come in, in the squad's order.
    static Units GetPlayables();

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
