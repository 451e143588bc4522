#pragma once

#include "tasks/attacks/TaskSkillAreaMeleeExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The axe's area blow: every unit of its cone at once. The AI makes it with a cone search of its own.
class TaskSkillKyrathiAxeAreaDmgMeleeExecute : public TaskSkillAreaMeleeExecute {
public:
    TaskSkillKyrathiAxeAreaDmgMeleeExecute() = default;
    TaskSkillKyrathiAxeAreaDmgMeleeExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAreaMeleeExecute(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
