#pragma once

#include "ai/ActionSkillAttack.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// How the area melee actions build their sweep: the skill's default rule searched from the unit
// looking at the centre of the plan target's unit, the unit itself left out, with the covered
// cells; the sweep's execution receives the search and every result in the search's order.
class AreaMelee {
public:
    template <class Sweep>
    static ActionSkillAttack::AttackTask GetTask(Entities::INodeSkillable* unit, const std::shared_ptr<Data::ISkill>& skill,
                                                 const std::shared_ptr<Grids::TargetAction>& plan)
    {
        const auto target = plan ? plan->TargetDestroyableInfo() : nullptr;
        Entities::INodeDestroyable* struck = target ? target->GetTarget() : nullptr;
        if (!unit || !skill || !struck) return nullptr;
        const auto targeting = skill->Get<Data::SkillBehaviourTarget>();
        const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
        if (!rule) return nullptr;
        auto search = std::make_shared<Grids::TargetDestroyableSearch>(unit, rule);
        search->SetLookAt(struck->GetCenterPosition());
        if (auto* self = dynamic_cast<Entities::INodeDestroyable*>(unit)) search->AddExcludedTarget(self);
        search->SearchTarget(true);
        auto sweep = std::make_shared<Sweep>(unit, skill.get());
        sweep->SetSearch(search);
        for (const auto& info : search->GetTargets()) sweep->AddTargetInfo(info);
        return sweep;
    }
};

} // namespace Cindral::Dungeon::AI
