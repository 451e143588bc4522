/*
 * Runs one search, built from the skill's default rule, through MostImpact to compare the plans'
 * destinations. The distance to the farthest unit reached settles equal counts; smaller is
 * preferred, so the starting value is the largest float. ChooseTarget leaves targetActionSelected
 * null when no rule is found, and SelectTarget::OnUpdate turns that into failure.
 */
#include "ai/SelectSkillMostImpactTargetWithMove.h"

#include "ai/MostImpact.h"
#include "entities/INode.h"
#include "ai/SkillTagField.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "grid/TargetBuffableInfo.h"
#include "grid/TargetBuffableSearch.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Cindral::Dungeon::AI {

void SelectSkillMostImpactTargetWithMove::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    SelectTarget::LoadFields(fields);
    skillTag = SkillTagField::Read(fields, "skillTag");
}

void SelectSkillMostImpactTargetWithMove::ChooseTarget()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    auto rule = DefaultRuleOf(unit, skillTag);
    if (!rule) return;
    Grids::TargetBuffableSearch search(unit, std::move(rule));
    targetActionSelected = MostImpact(
        GetPlans(), search, std::numeric_limits<float>::max(),
        [unit](const glm::vec3& position, const Grids::TargetBuffableSearch& found) {
            // The farthest unit the skill reaches, the unit itself aside.
            float spread = 0.0f;
            for (const auto& result : found.GetTargets()) {
                const Entities::INode* target = result ? result->GetTarget() : nullptr;
                // The unit's own centre is where it stands now, so measuring it would add the
                // length of the move to the spread.
                if (!target || target == static_cast<const Entities::INode*>(unit)) continue;
                // Targets at 2 and 5 give 5, which loses to a plan with 4; with no other unit the
                // spread stays 0.
                spread = std::max(spread, glm::distance(position, target->GetCenterPosition()));
            }
            return spread;
        },
        [](float spread, float kept) { return spread <= kept; });
}

} // namespace Cindral::Dungeon::AI
