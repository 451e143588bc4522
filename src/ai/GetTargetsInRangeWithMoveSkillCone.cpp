#include "ai/GetTargetsInRangeWithMoveSkillCone.h"

#include "ai/ConeDirections.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "grid/BFSData.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableSearch.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::Routine GetTargetsInRangeWithMoveSkillCone::GetSearchInfos()
{
    AddMoveRangeSearchInfos();
    co_return;
}

void GetTargetsInRangeWithMoveSkillCone::GetTargetActions()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    Entities::Node* node = unit ? unit->Get() : nullptr;
    const auto rule = DefaultRule();
    if (!unit || !node || !rule) return;
    auto* self = dynamic_cast<Entities::INodeDestroyable*>(unit);
    const glm::vec3 offset = node->GetCenterOffset();
    std::shared_ptr<Grids::TargetDestroyableSearch> best;
    const SearchInfo* bestInfo = nullptr;
    glm::vec3 bestPoint{0.0f};
    int bestEnemies = 0;
    for (const SearchInfo& info : searchInfos) {
        if (!info.path || !info.destination) continue;
        const glm::vec3 centre = info.destination->node->Position() + offset;
        for (int index = 0; index < ConeDirections::count; ++index) {
            const glm::vec3 point = ConeDirections::LookAt(centre, index);
            auto search = std::make_shared<Grids::TargetDestroyableSearch>(unit, rule);
            if (self) search->AddExcludedTarget(self);
            search->SetLookAt(point);
            search->SetOrigin(info.destination->node);
            search->SearchTarget(false);
            const int enemies = ConeDirections::Score(*search, *unit);
            if (enemies > bestEnemies) {
                best = std::move(search);
                bestInfo = &info;
                bestPoint = point;
                bestEnemies = enemies;
            }
        }
    }
    if (!best) return;
    auto plan = std::make_shared<Grids::TargetAction>(skill, best, bestPoint);
    plan->AddMove(bestInfo->path, bestInfo->destination);
    targetActions.push_back(std::move(plan));
}

} // namespace Cindral::Dungeon::AI
