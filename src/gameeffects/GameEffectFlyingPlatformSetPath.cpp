/*
 * Hands a shared path to the flying platform's data record when applied.
 */
#include "gameeffects/GameEffectFlyingPlatformSetPath.h"

#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectFlyingPlatformSetPath::Apply()
{
    // The path goes on without a Require check; SetPath decides what becomes of it.
    Require(Require(item, "flying platform").GetFlyingPlatformData(), "flying platform's data").SetPath(path);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
