#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The prism field generator: the owner takes the skill's owner buffs, each shield among them as
// a clone strengthened by the owner's enhanced prism shields; paid, then the skill ends. It
// plays nothing of its own.
class TaskSkillPrismFieldGeneratorExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillPrismFieldGeneratorExecute() = default;
    TaskSkillPrismFieldGeneratorExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    // An owner holding no buffs gets nothing; the shield template itself is never changed.
    Brasswick::Engine::Routine ApplyBuffs() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
