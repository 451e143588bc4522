#pragma once

#include "tasks/attacks/TaskSkillUlmarothRobotBrazimorCombustorExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The battle robot's combustor with its full-circle flame effect; the same sweep otherwise.
class TaskSkillUlmarothRobotBrazimorCombustor360Execute : public TaskSkillUlmarothRobotBrazimorCombustorExecute {
public:
    TaskSkillUlmarothRobotBrazimorCombustor360Execute() = default;
    TaskSkillUlmarothRobotBrazimorCombustor360Execute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillUlmarothRobotBrazimorCombustorExecute(owner, skill)
    {
    }

    std::string GetVfx() const override;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
