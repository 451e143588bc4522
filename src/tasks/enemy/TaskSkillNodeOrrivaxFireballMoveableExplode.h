#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// A moving fireball bursts: the use is paid, what its skill reaches from where it stands is
// taken once, then the fireball destroys itself (a forced kill credited to the player's side,
// so a kind that could only be knocked out dies too), its explosion plays at its centre and
// every target found is struck on its own lane.
class TaskSkillNodeOrrivaxFireballMoveableExplode : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    // The self-destruction's health damage: more than any unit holds.
    static constexpr int SELF_DAMAGE = 2147483647;

    TaskSkillNodeOrrivaxFireballMoveableExplode() = default;
    TaskSkillNodeOrrivaxFireballMoveableExplode(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
