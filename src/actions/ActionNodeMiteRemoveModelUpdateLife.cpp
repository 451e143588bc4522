/*
 * Lowers the maximum in ManageGameEffects and lets ManageSteps set the bar only if that happened,
 * so the effects must be managed before the steps. When MiteHealth gives no share, the action ends
 * without a change.
 */
#include "actions/ActionNodeMiteRemoveModelUpdateLife.h"

#include "actions/LifeBars.h"
#include "actions/MiteHealth.h"
#include "blackbox/IStep.h"
#include "config/IntExtensions.h"
#include "entities/EntityLife.h"
#include "entities/NodeMites.h"
#include "gameeffects/GameEffectEntityLifeSetMax.h"
#include "timelines/StepHUDINodeDestroyableHealthSet.h"

#include <cstdint>
#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeMiteRemoveModelUpdateLife::ManageGameEffects()
{
    const std::optional<int> share = MiteHealth::Of(item, "ActionNodeMiteRemoveModelUpdateLife");
    if (!share) return;
    using TYPE = Entities::EntityLife::TYPE;
    Entities::EntityLife* life = item->GetLife();
    const std::int64_t max = life->GetMax(TYPE::HEALTH);
    // The subtraction is done in 64 bits, so it cannot overflow before the result is saturated to
    // int: a maximum of 50 and a share of 10 give 40.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectEntityLifeSetMax>(life, TYPE::HEALTH,
                                                                              Boot::IntExtensions::Saturate(max - *share)));
    applied = true;
}

void ActionNodeMiteRemoveModelUpdateLife::ManageSteps()
{
    if (!applied) return;
    if (auto step = LifeBars::HealthSet(item)) AppendStep(std::move(step));
}

} // namespace Cindral::Dungeon::Actions
