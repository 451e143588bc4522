#include "ai/SelectSkillMostImpactSafestTargetWithMove.h"

#include "ai/PlanParts.h"
#include "ai/SkillTagField.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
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
    Data::SkillContainer* skills = unit ? unit->FindSkills() : nullptr;
    const auto skill = skills ? skills->Get(skillTag) : nullptr;
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    if (!rule) return;
    const auto enemies = Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(unit->GetPlayer());
    Grids::TargetDestroyableSearch search(unit, std::move(rule));
    std::size_t keptCount = 0;
    float keptSpread = 0.0f;
    for (const Plan& plan : GetPlans()) {
        Grids::GridNode* destination = plan ? PlanParts::Destination(*plan) : nullptr;
        if (!destination) continue;
        const auto position = PlanParts::DestinationPosition(*plan);
        search.SetOrigin(destination);
        if (const auto aimed = plan->TargetDestroyableInfo()) search.SetLookAt(aimed->GetTargetPoint());
        search.SearchTarget(false);
        const std::size_t count = search.GetTargets().size();
        // How far out from the enemy units the destination lies: the farthest of them.
        float spread = 0.0f;
        for (const Entities::INodeControllable* enemy : enemies) {
            spread = std::max(spread, glm::distance(*position, enemy->GetCenterPosition()));
        }
        if (count > keptCount || (count == keptCount && spread >= keptSpread)) {
            keptCount = count;
            keptSpread = spread;
            targetActionSelected = plan;
        }
    }
}

} // namespace Cindral::Dungeon::AI
