#pragma once

#include "ai/ActionSkillAttack.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// How the weapon actions take their attack from the weapon's aiming task without player input:
// the aim built with the unit and the skill, then Search, SelectTarget with the plan target's
// unit and GetTask with the skill. The aim itself is never started.
class WeaponAim {
public:
    template <class Aim>
    static ActionSkillAttack::AttackTask GetTask(Entities::INodeSkillable* unit, Data::ISkill* skill,
                                                 const std::shared_ptr<Grids::TargetAction>& plan)
    {
        const auto target = plan ? plan->TargetDestroyableInfo() : nullptr;
        if (!unit || !skill || !target) return nullptr;
        auto aim = std::make_shared<Aim>(unit, skill);
        aim->Search();
        aim->SelectTarget(target->GetTarget());
        return aim->GetTask(skill);
    }
};

} // namespace Cindral::Dungeon::AI
