/*
 * Forwards the blueprint to a static call of CindralLibrary, so no node record is touched.
 */
#include "gameeffects/GameEffectNodePlayerUnlockBlueprint.h"

#include "entities/CindralLibrary.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerUnlockBlueprint::Apply()
{
    Entities::CindralLibrary::UnlockBlueprint(blueprint);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
