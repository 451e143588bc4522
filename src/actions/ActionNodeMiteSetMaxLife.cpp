/*
 * Multiplies the number of models the swarm holds by one member's share and uses the product
 * twice, as maximum and as heal. ManageSteps depends on the flag set along the way, so it queues a
 * bar step only once the effects have been managed.
 */
#include "actions/ActionNodeMiteSetMaxLife.h"

#include "actions/LifeBars.h"
#include "actions/MiteHealth.h"
#include "blackbox/IStep.h"
#include "config/IntExtensions.h"
#include "entities/EntityLife.h"
#include "entities/NodeMites.h"
#include "gameeffects/GameEffectEntityLifeHeal.h"
#include "gameeffects/GameEffectEntityLifeSetMax.h"
#include "timelines/StepHUDINodeDestroyableHealthSet.h"

#include <cstdint>
#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeMiteSetMaxLife::ManageGameEffects()
{
    const std::optional<int> share = MiteHealth::Of(item, "ActionNodeMiteSetMaxLife");
    if (!share) return;
    using TYPE = Entities::EntityLife::TYPE;
    using namespace Blackbox::GameEffects;
    Entities::EntityLife* life = item->GetLife();
    const std::int64_t members = static_cast<std::int64_t>(item->GetMitesModel().size());
    // Multiplied in 64 bits, then saturated to int: 6 members with a share of 10 give 60, and an
    // empty swarm gives 0.
    const int value = Boot::IntExtensions::Saturate(members * *share);
    Apply(std::make_shared<GameEffectEntityLifeSetMax>(life, TYPE::HEALTH, value));
    // Comes second so that the new maximum is already in place when the heal runs.
    Apply(std::make_shared<GameEffectEntityLifeHeal>(life, TYPE::HEALTH, value));
    applied = true;
}

void ActionNodeMiteSetMaxLife::ManageSteps()
{
    if (!applied) return;
    if (auto step = LifeBars::HealthSet(item)) AppendStep(std::move(step));
}

} // namespace Cindral::Dungeon::Actions
