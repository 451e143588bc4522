#include "ai/GetTargetsInRangeSkillCone.h"

#include "ai/ConeDirections.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/behaviour/BehaviourFieldReader.h"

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
    const glm::vec3 centre = unit->GetCenterPosition();
    auto* self = dynamic_cast<Entities::INodeDestroyable*>(unit);
    std::shared_ptr<Grids::TargetDestroyableSearch> best;
    glm::vec3 bestPoint{0.0f};
    int bestEnemies = 0;
    for (int index = 0; index < ConeDirections::count; ++index) {
        const glm::vec3 point = ConeDirections::LookAt(centre, index);
        auto search = std::make_shared<Grids::TargetDestroyableSearch>(unit, rule);
        if (self) search->AddExcludedTarget(self);
        if (ignoreMelee) search->SetDisableAggroMelee();
        search->SetLookAt(point);
        search->SearchTarget(false);
        const int enemies = ConeDirections::Score(*search, *unit);
        if (enemies > bestEnemies) {
            best = std::move(search);
            bestPoint = point;
            bestEnemies = enemies;
        }
    }
    if (best) targetActions.push_back(std::make_shared<Grids::TargetAction>(skill, best, bestPoint));
}

} // namespace Cindral::Dungeon::AI
