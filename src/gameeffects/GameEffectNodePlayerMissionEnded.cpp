/*
 * Raises missionEnded in the side's record. Nothing here lowers it again, and applying the effect
 * twice gives the same state.
 */
#include "gameeffects/GameEffectNodePlayerMissionEnded.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerMissionEnded::Apply()
{
    auto& record = Require(Require(item, "side").GetNodePlayerData(), "side record");
    record.missionEnded = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
