#pragma once

#include "tasks/abilities/TaskSkillAreaTauntPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the spotlight: the area taunts' shared preview.
class TaskSkillSpotLightPrepare : public TaskSkillAreaTauntPrepare {
public:
    TaskSkillSpotLightPrepare() = default;
    TaskSkillSpotLightPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAreaTauntPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Abilities::Tasks
