/*
 * Damages one life pool with an amount limited beforehand, then queues a panel refresh for units
 * of the player's side.
 */
#include "tasks/battle/ActionDungeonINodeDestroyableDamage.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/INodePlayer.h"
#include "entities/INodePlayerExtensions.h"
#include "gameeffects/GameEffectEntityLifeDamage.h"
#include "timelines/StepUICharactersRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionDungeonINodeDestroyableDamage::ManageGameEffects()
{
    Entities::EntityLife* life = item ? item->GetLife() : nullptr;
    if (!life) return;
    // With a pool at 10, a value of 12 or of exactly 10 is cut to 9 and leaves 1, while 9 passes
    // unchanged. The subtraction is done in long long, so a large int value does not overflow it.
    const long long current = life->Get(type);
    // The cut happens before the pool moves, and is kept as the action's value.
    if (current - value <= 0) value = static_cast<int>(current - 1);
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectEntityLifeDamage>(life, type, value));
}

void ActionDungeonINodeDestroyableDamage::ManageSteps()
{
    if (!Entities::INodePlayerExtensions::IsCindral(dynamic_cast<const Entities::INodePlayer*>(item))) return;
    AppendStep(std::make_shared<Timelines::StepUICharactersRefresh>(dynamic_cast<Entities::INodePlayable*>(item)));
}

} // namespace Cindral::Dungeon::Battle::Actions
