/*
 * Hands a playable unit, held as a plain pointer, to the static DungeonManager when applied.
 */
#include "gameeffects/GameEffectCindralEntityAdd.h"

#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectCindralEntityAdd::Apply()
{
    Exploration::DungeonManager::AddCindralPlayable(&Require(nodePlayable, "playable unit"));
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
