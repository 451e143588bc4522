/*
 * Draws one index over the plan list without scoring, so a target with more plans is likelier to
 * be hit.
 */
#include "ai/SelectRandomTarget.h"

#include "grid/TargetAction.h"
#include "platform/core/Random.h"

namespace Cindral::Dungeon::AI {

void SelectRandomTarget::ChooseTarget()
{
    const Plans& plans = GetPlans();
    targetActionSelected = plans[static_cast<std::size_t>(Brasswick::Engine::Random::Range(0, static_cast<int>(plans.size())))];
}

} // namespace Cindral::Dungeon::AI
