/*
 * Counts the units around a target that a skill's second targeting rule would also reach, by
 * centring a search on the target, running it and filtering the results by faction.
 */
#include "ai/SplashCount.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/Faction.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/Player.h"
#include "grid/TargetDestroyableSearch.h"

namespace Cindral::Dungeon::AI {

int SplashCount::Count(Entities::INodeSkillable& unit, const Data::ISkill& skill, Entities::INodeDestroyable& target,
                       const std::function<bool(const Entities::Faction&)>& counts)
{
    const auto targeting = skill.Get<Data::SkillBehaviourTarget>();
    auto rule = targeting ? targeting->GetInfo(1) : nullptr;
    if (!rule) return 0;
    Grids::TargetDestroyableSearch search(&unit, std::move(rule));
    search.SetDisableAggroMelee();
    search.SetOrigin(static_cast<const Entities::INode*>(&target));
    search.AddExcludedTarget(&target);
    // The origin and the exclusion have to be set before the search runs.
    search.SearchTarget(false);
    int found = 0;
    for (const auto& result : search.GetTargets()) {
        if (!result || result->GetTarget() == &target) continue;
        // Anything without a player or faction is left out: two passing units and one ownerless
        // object give 2.
        const auto* side = dynamic_cast<const Entities::INodePlayer*>(result->GetTarget());
        const auto player = side ? side->GetPlayer() : nullptr;
        if (player && player->Faction() && counts(*player->Faction())) ++found;
    }
    return found;
}

} // namespace Cindral::Dungeon::AI
