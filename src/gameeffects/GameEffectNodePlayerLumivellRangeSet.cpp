/*
 * Replaces both range pointers in the side's record together. The effect and the record then share
 * the sets, so a later change to a set shows through both.
 */
#include "gameeffects/GameEffectNodePlayerLumivellRangeSet.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerLumivellRangeSet::Apply()
{
    auto& record = Require(Require(item, "side").GetNodePlayerData(), "side record");
    record.mainLumivellRange = mainNodes;
    record.weakLumivellRange = weakNodes;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
