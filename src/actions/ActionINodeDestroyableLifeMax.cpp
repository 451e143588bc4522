/*
 * Changes the maximum of one life pool according to the mode, then queues the unit's life bars. A
 * unit without life gets neither.
 */
#include "actions/ActionINodeDestroyableLifeMax.h"

#include "actions/LifeBars.h"
#include "blackbox/IStep.h"
#include "config/IntExtensions.h"
#include "entities/INodeDestroyable.h"
#include "gameeffects/GameEffectEntityLifeHeal.h"
#include "gameeffects/GameEffectEntityLifeSetMax.h"

#include <cstdint>
#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeDestroyableLifeMax::ManageGameEffects()
{
    using namespace Blackbox::GameEffects;
    Entities::EntityLife* life = LifeBars::LifeOf(item, actionName);
    if (!life) return;
    // Held in 64 bits so the sum or difference cannot overflow before Saturate brings it back to
    // int: 2147483647 + 10 is 2147483657 here.
    const std::int64_t max = life->GetMax(pool);
    using Boot::IntExtensions;
    switch (mode) {
    case MODE::ADD:
        // The maximum goes up before the heal, so a full pool has room for it: 12 of 20 with 5
        // added becomes 12 of 25, then 17 of 25.
        Apply(std::make_shared<GameEffectEntityLifeSetMax>(life, pool, IntExtensions::Saturate(max + amount)));
        Apply(std::make_shared<GameEffectEntityLifeHeal>(life, pool, amount));
        break;
    case MODE::REMOVE: Apply(std::make_shared<GameEffectEntityLifeSetMax>(life, pool, IntExtensions::Saturate(max - amount))); break;
    case MODE::SET:
        Apply(std::make_shared<GameEffectEntityLifeSetMax>(life, pool, amount));
        // The heal is as large as the new maximum, so a pool starting at zero or more is not left
        // short of it.
        Apply(std::make_shared<GameEffectEntityLifeHeal>(life, pool, amount));
        break;
    }
}

void ActionINodeDestroyableLifeMax::ManageSteps()
{
    if (!item || !item->GetLife()) return;
    for (auto& step : LifeBars::Steps(item)) AppendStep(std::move(step));
}

} // namespace Cindral::Dungeon::Actions
