#pragma once

#include "tasks/abilities/TaskSkillAreaTauntExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The provocation: the area taunt with a melee swing at the air and its missed-blow sound; the
// owner's animation events are forgotten before the skill ends.
class TaskSkillProvocationExecute : public TaskSkillAreaTauntExecute {
public:
    TaskSkillProvocationExecute() = default;
    TaskSkillProvocationExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAreaTauntExecute(owner, skill) {}

protected:
    Entities::NodeConfig::TRIGGER GetTrigger() const override { return Entities::NodeConfig::TRIGGER::Attack_Melee; }
    void AppendGestureSound() override;
    void AppendBeforeEnd() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
