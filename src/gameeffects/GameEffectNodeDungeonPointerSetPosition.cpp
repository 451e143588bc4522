/*
 * Writes the stored grid position into the marker's record, replacing the earlier one; it is a
 * plain overwrite, not an offset.
 */
#include "gameeffects/GameEffectNodeDungeonPointerSetPosition.h"

#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/NodeDungeonPointerData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeDungeonPointerSetPosition::Apply()
{
    Require(Require(item, "map marker").data, "map marker record").position = gridPosition;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
