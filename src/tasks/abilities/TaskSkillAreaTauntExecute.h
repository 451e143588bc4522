#pragma once

#include "entities/NodeConfig.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The execution both area taunts share: paid first, which puts the skill's taunt on the owner
// (its armour maxima raised); then the owner's gesture, the taunt's area around it, the armour
// it took, and a threat line from every enemy a new search of the rule finds, before the skill
// ends. The taunts differ in the gesture, its sound and what they do before the end.
class TaskSkillAreaTauntExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    TaskSkillAreaTauntExecute() = default;
    TaskSkillAreaTauntExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    virtual Entities::NodeConfig::TRIGGER GetTrigger() const = 0;
    // After the gesture: its sound, when the taunt has one.
    virtual void AppendGestureSound() {}
    // After the closing wait, before the skill ends.
    virtual void AppendBeforeEnd() {}

private:
    void AppendThreatLines();
};

} // namespace Cindral::Dungeon::Abilities::Tasks
