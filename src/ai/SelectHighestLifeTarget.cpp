#include "ai/SelectHighestLifeTarget.h"

#include "ai/PlanParts.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "grid/TargetAction.h"

#include <limits>

namespace Cindral::Dungeon::AI {

void SelectHighestLifeTarget::ChooseTarget()
{
    targetActionSelected = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            Entities::INodeDestroyable* target = PlanParts::Target(plan);
            Entities::EntityLife* life = target ? target->GetLife() : nullptr;
            if (!life) return std::nullopt;
            return life->Get(Entities::EntityLife::TYPE::HEALTH);
        },
        std::numeric_limits<int>::min(), Better::Larger, Ties::LastWins);
}

} // namespace Cindral::Dungeon::AI
