/*
 * Takes a marker off a map through a single effect.
 */
#include "tasks/battle/ActionMapPointerRemove.h"

#include "gameeffects/GameEffectMapCindralPointerRemove.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionMapPointerRemove::ManageGameEffects()
{
    // Only the map is checked here; the marker is passed on as given.
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectMapCindralPointerRemove>(item, node));
}

} // namespace Cindral::Dungeon::Battle::Actions
