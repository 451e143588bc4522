/*
 * Completes a whole target search within one update: a derived node's GetTargetActions builds the
 * plans, then they are filtered and published. AddTargetPlansFromHere is a ready-made builder for
 * plans on destroyable targets.
 */
#include "ai/GetTargetsInRange.h"

#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus GetTargetsInRange::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    if (!skill) return TaskStatus::Failure;
    GetTargetActions();
    CheckTargetActions();
    // Tested after the filter, so a taunted unit whose plans all aim at others fails, and nothing
    // is published.
    if (targetActions.empty()) return TaskStatus::Failure;
    Publish();
    return TaskStatus::Success;
}

void GetTargetsInRange::AddTargetPlansFromHere(bool ignoreMelee,
                                               const std::function<bool(const Grids::TargetDestroyableInfo&)>& keep)
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    const auto rule = DefaultRule();
    if (!unit || !rule) return;
    Grids::TargetDestroyableSearch search(unit, rule);
    // Set before the search runs, since the results are read straight after it.
    if (ignoreMelee) search.SetDisableAggroMelee();
    search.SearchTarget(false);
    for (const auto& result : search.GetTargets()) {
        // An empty `keep` accepts every result; it is tested first because calling an empty
        // std::function throws.
        if (result && (!keep || keep(*result))) targetActions.push_back(std::make_shared<Grids::TargetAction>(skill, result));
    }
}

} // namespace Cindral::Dungeon::AI
