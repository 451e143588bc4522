/*
 * Heals one life pool by the stored value, which is passed on as given, and queues a panel refresh
 * for the player's side.
 */
#include "tasks/battle/ActionDungeonINodeDestroyableHeal.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/INodePlayer.h"
#include "entities/INodePlayerExtensions.h"
#include "gameeffects/GameEffectEntityLifeHeal.h"
#include "timelines/StepUICharactersRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionDungeonINodeDestroyableHeal::ManageGameEffects()
{
    // A missing unit and a unit without life both end up as a null pool, and then no effect is
    // applied.
    Entities::EntityLife* life = item ? item->GetLife() : nullptr;
    if (!life) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectEntityLifeHeal>(life, type, value));
}

void ActionDungeonINodeDestroyableHeal::ManageSteps()
{
    // The item is held as an INodeDestroyable, so its side can only be tested after a cast; a unit
    // that is not an INodePlayer arrives here as null.
    if (!Entities::INodePlayerExtensions::IsCindral(dynamic_cast<const Entities::INodePlayer*>(item))) return;
    AppendStep(std::make_shared<Timelines::StepUICharactersRefresh>(dynamic_cast<Entities::INodePlayable*>(item)));
}

} // namespace Cindral::Dungeon::Battle::Actions
