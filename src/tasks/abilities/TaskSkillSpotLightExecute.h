#pragma once

#include "tasks/abilities/TaskSkillAreaTauntExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The spotlight: the area taunt given with a silent command gesture.
class TaskSkillSpotLightExecute : public TaskSkillAreaTauntExecute {
public:
    TaskSkillSpotLightExecute() = default;
    TaskSkillSpotLightExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAreaTauntExecute(owner, skill) {}

protected:
    Entities::NodeConfig::TRIGGER GetTrigger() const override { return Entities::NodeConfig::TRIGGER::Command; }
};

} // namespace Cindral::Dungeon::Abilities::Tasks
