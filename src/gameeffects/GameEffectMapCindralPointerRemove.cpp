/*
 * Removes a marker from the map; only the map is checked before the call.
 */
#include "gameeffects/GameEffectMapCindralPointerRemove.h"

#include "tasks/exploration/Map.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectMapCindralPointerRemove::Apply()
{
    Require(item, "map").RemoveCindralPointer(node);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
