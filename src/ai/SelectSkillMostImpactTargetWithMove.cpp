#include "ai/SelectSkillMostImpactTargetWithMove.h"

#include "ai/PlanParts.h"
#include "entities/INode.h"
#include "ai/SkillTagField.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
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
    Data::SkillContainer* skills = unit ? unit->FindSkills() : nullptr;
    const auto skill = skills ? skills->Get(skillTag) : nullptr;
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    if (!rule) return;
    Grids::TargetBuffableSearch search(unit, std::move(rule));
    std::size_t keptCount = 0;
    float keptSpread = std::numeric_limits<float>::max();
    for (const Plan& plan : GetPlans()) {
        Grids::GridNode* destination = plan ? PlanParts::Destination(*plan) : nullptr;
        if (!destination) continue;
        const auto position = PlanParts::DestinationPosition(*plan);
        search.SetOrigin(destination);
        if (const auto aimed = plan->TargetDestroyableInfo()) search.SetLookAt(aimed->GetTargetPoint());
        search.SearchTarget(false);
        const std::size_t count = search.GetTargets().size();
        // The farthest unit the skill reaches, the unit itself aside.
        float spread = 0.0f;
        for (const auto& found : search.GetTargets()) {
            const Entities::INode* target = found ? found->GetTarget() : nullptr;
            if (!target || target == static_cast<const Entities::INode*>(unit)) continue;
            spread = std::max(spread, glm::distance(*position, target->GetCenterPosition()));
        }
        if (count > keptCount || (count == keptCount && spread <= keptSpread)) {
            keptCount = count;
            keptSpread = spread;
            targetActionSelected = plan;
        }
    }
}

} // namespace Cindral::Dungeon::AI
