#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The aim of the construct's swarm laying: an enemy ability the AI runs without a target, so the
// skill bar's preparation base is all it needs when a player's unit is given it.
class TaskSkillCrawlithSpawnMitesPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillCrawlithSpawnMitesPrepare() = default;
    TaskSkillCrawlithSpawnMitesPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Enemy::Tasks
