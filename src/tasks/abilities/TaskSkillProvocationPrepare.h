#pragma once

#include "tasks/abilities/TaskSkillAreaTauntPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the provocation: the area taunts' shared preview.
class TaskSkillProvocationPrepare : public TaskSkillAreaTauntPrepare {
public:
    TaskSkillProvocationPrepare() = default;
    TaskSkillProvocationPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAreaTauntPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Abilities::Tasks
