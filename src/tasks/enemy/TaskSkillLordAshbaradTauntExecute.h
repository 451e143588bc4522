#pragma once

#include "tasks/enemy/TaskSkillBossTauntExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The pillar lord's taunt: its next line from its definition, spoken in the story dialog.
class TaskSkillLordAshbaradTauntExecute : public TaskSkillBossTauntExecute {
public:
    TaskSkillLordAshbaradTauntExecute() = default;
    TaskSkillLordAshbaradTauntExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillBossTauntExecute(owner, skill) {}

protected:
    bool IsOwnBoss(const Entities::INodeSkillable* owner) const override;
    TauntLines ReadLines(Entities::INodeSkillable* owner) const override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
