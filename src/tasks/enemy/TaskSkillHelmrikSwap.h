#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The enemy bodyguard takes the place of the ally about to be struck, so that the blow falls on
// it: the camera frames both, a text names the move, both phase out, trade cells and take shape
// again. Pays the swap skill first. Sent in by the attack before it strikes.
class TaskSkillHelmrikSwap : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr const char* TERM = "HUD/HelmrikSwapSkill";
    static constexpr float TEXT_DURATION = 1.5f;

    TaskSkillHelmrikSwap(Entities::INodeSkillable* bodyguard, Data::ISkill* skill, Entities::INodeDestroyable* target)
        : TaskINodeSkillableSkillExecute(bodyguard, skill), target(target)
    {
    }

    Entities::INodeDestroyable* GetTarget() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeDestroyable* target;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
