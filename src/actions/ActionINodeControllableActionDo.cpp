/*
 * Counts the action through a single effect; a null unit returns early, so no effect is built
 * without a unit to count for.
 */
#include "actions/ActionINodeControllableActionDo.h"

#include "gameeffects/GameEffectINodeControllableActionDo.h"

namespace Cindral::Dungeon::Actions {

ActionINodeControllableActionDo::ActionINodeControllableActionDo(Entities::INodeControllable* unit) : ActionItem(unit) {}

void ActionINodeControllableActionDo::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeControllableActionDo>(item));
}

} // namespace Cindral::Dungeon::Actions
