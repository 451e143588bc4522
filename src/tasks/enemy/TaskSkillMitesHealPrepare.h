#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The aim of the swarm's repair: an enemy ability the AI hands its one target to, so the skill
// bar's preparation base is all it needs when a player's unit is given it.
class TaskSkillMitesHealPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillMitesHealPrepare() = default;
    TaskSkillMitesHealPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Enemy::Tasks
