#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The lord Tirzhel's endless legions: sets off some of the room's Raggant spawn points, as many as
// its definition sends a turn while the Raggants in battle stay under its maximum.
class TaskSkillLordTirzhelReinforcementExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillLordTirzhelReinforcementExecute() = default;
    TaskSkillLordTirzhelReinforcementExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
