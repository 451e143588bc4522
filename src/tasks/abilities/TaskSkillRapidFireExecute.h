#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The rapid fire: the owner's first base attack gets one use back at once (its use counts and
// its item's lowered by one with no floor, its cooldown cleared), then the buff effect, the
// refreshed skill bar, the payment and the skill's end.
class TaskSkillRapidFireExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillRapidFireExecute() = default;
    TaskSkillRapidFireExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // An owner without a base attack, or a base attack without an item, is one content error
    // naming the skill; what is missing is left alone.
    void Refund();
};

} // namespace Cindral::Dungeon::Abilities::Tasks
