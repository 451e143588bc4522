#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The lord Quthran's reclaim protocol: the player's side loses every cognition point it holds; the
// lord's side gains none of them.
class TaskSkillLordQuthranCollectCognitionExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillLordQuthranCollectCognitionExecute() = default;
    TaskSkillLordQuthranCollectCognitionExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
