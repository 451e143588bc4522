#include "ai/SelectLowestLifeTargetMaxMoveRange.h"

#include "ai/PlanParts.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "grid/TargetAction.h"

#include <limits>

namespace Cindral::Dungeon::AI {

void SelectLowestLifeTargetMaxMoveRange::ChooseTarget()
{
    const Plan first = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            Entities::INodeDestroyable* target = PlanParts::Target(plan);
            Entities::EntityLife* life = target ? target->GetLife() : nullptr;
            if (!life) return std::nullopt;
            return life->Get(Entities::EntityLife::TYPE::HEALTH);
        },
        std::numeric_limits<int>::max(), Better::Smaller, Ties::LastWins);
    if (!first) return;
    if (Plan move = MaxMoveRangeOn(PlanParts::TargetNode(*first))) targetActionSelected = std::move(move);
}

} // namespace Cindral::Dungeon::AI
