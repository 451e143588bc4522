/*
 * Lowers both armour pools and their maximums by the given amounts, then queues the life bars. The
 * effects work straight on the unit's EntityLife.
 */
#include "actions/ActionINodeDestroyableArmorDestroy.h"

#include "actions/LifeBars.h"
#include "blackbox/IStep.h"
#include "config/IntExtensions.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "gameeffects/GameEffectEntityLifeDestroyArmor.h"
#include "gameeffects/GameEffectEntityLifeSetMax.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Cindral::Dungeon::Actions {

void ActionINodeDestroyableArmorDestroy::ManageGameEffects()
{
    using namespace Blackbox::GameEffects;
    using TYPE = Entities::EntityLife::TYPE;
    Entities::EntityLife* life = LifeBars::LifeOf(item, "ActionINodeDestroyableArmorDestroy");
    if (!life) return;
    // Value first, maximum second, for each pool. With 30 of 50 and an amount of 20, the value
    // falls to 10 and the maximum to 30.
    for (const auto& [pool, amount] : {std::pair{TYPE::ARMOR_ENERGETIC, armorEnergetic}, std::pair{TYPE::ARMOR_PHYSICAL, armorPhysical}}) {
        Apply(std::make_shared<GameEffectEntityLifeDestroyArmor>(life, pool, amount));
        // The maximum is read after the value fell.
        const std::int64_t max = life->GetMax(pool);
        // The subtraction runs in 64 bits, so it cannot overflow int before Saturate gets the
        // result.
        Apply(std::make_shared<GameEffectEntityLifeSetMax>(life, pool, Boot::IntExtensions::Saturate(max - amount)));
    }
}

void ActionINodeDestroyableArmorDestroy::ManageSteps()
{
    if (!item || !item->GetLife()) return;
    for (auto& step : LifeBars::Steps(item)) AppendStep(std::move(step));
}

} // namespace Cindral::Dungeon::Actions
