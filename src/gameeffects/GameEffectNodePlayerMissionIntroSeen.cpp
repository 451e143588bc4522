/*
 * Raises missionIntroSeen in the side's record; a repeated Apply changes nothing further, and the
 * missionEnded flag is left alone.
 */
#include "gameeffects/GameEffectNodePlayerMissionIntroSeen.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerMissionIntroSeen::Apply()
{
    auto& record = Require(Require(item, "side").GetNodePlayerData(), "side record");
    record.missionIntroSeen = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
