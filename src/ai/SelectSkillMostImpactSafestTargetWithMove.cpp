/*
 * Hands the plans to MostImpact with one search built from the skill's default rule and a
 * tie-break that measures a destination against the enemies. ChooseTarget runs from
 * SelectTarget::OnUpdate, which clears targetActionSelected first and publishes it afterwards.
 * LoadFields supplies the tag that picks the rule.
 */
#include "ai/SelectSkillMostImpactSafestTargetWithMove.h"

#include "ai/MostImpact.h"
#include "ai/SkillTagField.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Cindral::Dungeon::AI {

void SelectSkillMostImpactSafestTargetWithMove::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    SelectTarget::LoadFields(fields);
    skillTag = SkillTagField::Read(fields, "skillTag");
}

void SelectSkillMostImpactSafestTargetWithMove::ChooseTarget()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    auto rule = DefaultRuleOf(unit, skillTag);
    // targetActionSelected is still null here, so OnUpdate reports failure.
    if (!rule) return;
    const auto enemies = Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(unit->GetPlayer());
    Grids::TargetDestroyableSearch search(unit, std::move(rule));
    targetActionSelected = MostImpact(
        GetPlans(), search, 0.0f,
        [&enemies](const glm::vec3& position, const Grids::TargetDestroyableSearch&) {
            // How far out from the enemy units the destination lies: the farthest of them.
            float spread = 0.0f;
            for (const Entities::INodeControllable* enemy : enemies) {
                // Enemies at 3 and 8 give a spread of 8; no enemies leave 0, which still satisfies
                // >= against the 0.0f passed in.
                spread = std::max(spread, glm::distance(position, enemy->GetCenterPosition()));
            }
            return spread;
        },
        [](float spread, float kept) { return spread >= kept; });
}

} // namespace Cindral::Dungeon::AI
