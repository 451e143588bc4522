/*
 * Picks one aimed cone for a unit that stays where it is. One search sweeps the fixed set of
 * directions, each result list is scored, and a second search with the same settings is run for
 * the winner alone, so that the plan carries that search's results. A call adds one plan at most.
 */
#include "ai/GetTargetsInRangeSkillCone.h"

#include "ai/ConeDirections.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <span>
#include <vector>

namespace Cindral::Dungeon::AI {

void GetTargetsInRangeSkillCone::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    GetTargetsInRange::LoadFields(fields);
    ignoreMelee = fields.Fields().GetBool("ignoreMelee", ignoreMelee);
}

void GetTargetsInRangeSkillCone::GetTargetActions()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    const auto rule = DefaultRule();
    if (!unit || !rule) return;
    auto* self = dynamic_cast<Entities::INodeDestroyable*>(unit);
    // Both searches must share the exclusion and the melee flag, or the winner could catch other
    // targets than those it was scored on.
    const auto makeSearch = [&] {
        auto search = std::make_shared<Grids::TargetDestroyableSearch>(unit, rule);
        if (self) search->AddExcludedTarget(self);
        if (ignoreMelee) search->SetDisableAggroMelee();
        return search;
    };
    // All directions are weighed in one sweep; only the winner's search is run for the plan.
    const auto points = ConeDirections::LookAts(unit->GetCenterPosition());
    auto sweep = makeSearch();
    const Grids::TargetSearchBase::SweepOrigin from{sweep->GetOriginNode(), points};
    std::vector<std::vector<Entities::INode*>> found;
    sweep->Sweep(std::span(&from, 1), found);
    int bestIndex = -1;
    // Starting at 0 demands a score of at least 1: scores 0, 2, 2 pick index 1, and all zeros
    // leave bestIndex at -1.
    int bestEnemies = 0;
    for (int index = 0; index < ConeDirections::count; ++index) {
        const int enemies = ConeDirections::Score(found[static_cast<std::size_t>(index)], *unit);
        if (enemies > bestEnemies) {
            bestIndex = index;
            bestEnemies = enemies;
        }
    }
    if (bestIndex < 0) return;
    const glm::vec3 point = points[static_cast<std::size_t>(bestIndex)];
    auto best = makeSearch();
    best->SetLookAt(point);
    best->SearchTarget(false);
    targetActions.push_back(std::make_shared<Grids::TargetAction>(skill, best, point));
}

} // namespace Cindral::Dungeon::AI
