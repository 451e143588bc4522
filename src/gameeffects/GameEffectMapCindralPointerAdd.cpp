/*
 * Adds a marker to the map, requiring both the map and the marker to be present.
 */
#include "gameeffects/GameEffectMapCindralPointerAdd.h"

#include "tasks/exploration/Map.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectMapCindralPointerAdd::Apply()
{
    auto& map = Require(item, "map");
    map.AddCindralPointer(&Require(node, "map marker"));
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
