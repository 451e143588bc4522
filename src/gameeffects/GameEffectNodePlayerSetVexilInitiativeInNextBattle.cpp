/*
 * Replaces vexilInitiativeInNextBattle in the side's record. Values are not added up: applying 2
 * and then 5 leaves 5, not 7.
 */
#include "gameeffects/GameEffectNodePlayerSetVexilInitiativeInNextBattle.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerSetVexilInitiativeInNextBattle::Apply()
{
    auto& record = Require(Require(item, "side").GetNodePlayerData(), "side record");
    record.vexilInitiativeInNextBattle = value;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
