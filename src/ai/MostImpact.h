#pragma once

// Only the two most-impact select nodes include this: it pulls in the plan and search types.

#include "ai/PlanParts.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "entities/INodeSkillable.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::AI {

// The default targeting rule of the unit's skill of that tag; null without unit, skill or rule.
inline std::shared_ptr<Data::SkillBehaviourTargetInfo> DefaultRuleOf(Entities::INodeSkillable* unit,
                                                                   Data::SkillBehaviourTag::TAG tag)
{
    Data::SkillContainer* skills = unit ? unit->FindSkills() : nullptr;
    const auto skill = skills ? skills->Get(tag) : nullptr;
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    return targeting ? targeting->GetDefaultInfo() : nullptr;
}

// The walk of the most-impact selectors: one search, reused, from each plan's destination
// (aimed at the plan's target point when it has one); the plan whose search finds more targets
// replaces the kept one, and on an equal count `keepOnTie` decides from the spreads (new, kept).
// Plans without a destination are skipped. Null when no plan beat the start values.
template <class Search, class Spread, class KeepOnTie>
std::shared_ptr<Grids::TargetAction> MostImpact(const std::vector<std::shared_ptr<Grids::TargetAction>>& plans,
                                               Search& search, float startSpread, Spread spreadOf,
                                               KeepOnTie keepOnTie)
{
    std::shared_ptr<Grids::TargetAction> kept;
    std::size_t keptCount = 0;
    float keptSpread = startSpread;
    for (const auto& plan : plans) {
        Grids::GridNode* destination = plan ? PlanParts::Destination(*plan) : nullptr;
        if (!destination) continue;
        const glm::vec3 position = destination->GetPosition();
        search.SetOrigin(destination);
        if (const auto aimed = plan->TargetDestroyableInfo()) search.SetLookAt(aimed->GetTargetPoint());
        search.SearchTarget(false);
        const std::size_t count = search.GetTargets().size();
        const float spread = spreadOf(position, search);
        if (count > keptCount || (count == keptCount && keepOnTie(spread, keptSpread))) {
            keptCount = count;
            keptSpread = spread;
            kept = plan;
        }
    }
    return kept;
}

} // namespace Cindral::Dungeon::AI
