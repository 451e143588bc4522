#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// Stimulates the commander chosen in the aim; it ends the skill itself. Without a target it
// ends at once, unpaid.
class TaskSkillStimulateSelectExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillStimulateSelectExecute() = default;
    TaskSkillStimulateSelectExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, Entities::INodeControllable* target)
        : TaskINodeSkillableSkillExecute(owner, skill),
          target(target)
    {
    }

    Entities::INodeControllable* GetTarget() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeControllable* target = nullptr;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
