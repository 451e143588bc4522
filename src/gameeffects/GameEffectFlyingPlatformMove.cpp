/*
 * Stores a position in the flying platform's data record.
 */
#include "gameeffects/GameEffectFlyingPlatformMove.h"

#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectFlyingPlatformMove::Apply()
{
    // The position replaces the old one; it is not an offset. Platform and data are checked in
    // turn.
    Require(Require(item, "flying platform").GetFlyingPlatformData(), "flying platform's data").Position = position;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
