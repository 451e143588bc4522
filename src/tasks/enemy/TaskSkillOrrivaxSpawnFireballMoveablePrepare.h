#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The aim of the star-god's moving-fireball summon: the boss's AI uses it without a target, so the skill
// bar's aiming base is all it needs.
class TaskSkillOrrivaxSpawnFireballMoveablePrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillOrrivaxSpawnFireballMoveablePrepare() = default;
    TaskSkillOrrivaxSpawnFireballMoveablePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Enemy::Tasks
