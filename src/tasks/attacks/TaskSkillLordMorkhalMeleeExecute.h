#pragma once

#include "tasks/attacks/TaskSkillAreaMeleeExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// This lord's area blow: every unit of its cone at once. The AI makes it with a cone search of its own.
class TaskSkillLordMorkhalMeleeExecute : public TaskSkillAreaMeleeExecute {
public:
    TaskSkillLordMorkhalMeleeExecute() = default;
    TaskSkillLordMorkhalMeleeExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAreaMeleeExecute(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
