/*
 * Scores the plans by the combined armour of their destroyable target and lets BestOf pick the
 * largest sum.
 */
#include "ai/SelectMostArmorTarget.h"

#include "ai/PlanParts.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "grid/TargetAction.h"

namespace Cindral::Dungeon::AI {

void SelectMostArmorTarget::ChooseTarget()
{
    targetActionSelected = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            Entities::INodeDestroyable* target = PlanParts::Target(plan);
            Entities::EntityLife* life = target ? target->GetLife() : nullptr;
            // A target without a life object gets no score, unlike one whose armour is 0.
            if (!life) return std::nullopt;
            // Both kinds weigh the same: 2 energetic and 3 physical score 5 and beat 4 of a single
            // kind.
            return static_cast<float>(life->Get(Entities::EntityLife::TYPE::ARMOR_ENERGETIC) +
                                      life->Get(Entities::EntityLife::TYPE::ARMOR_PHYSICAL));
        },
        0.0, Better::Larger, Ties::LastWins);
}

} // namespace Cindral::Dungeon::AI
