/*
 * Passes the target to the RaggantsTarget call of the side's record instead of assigning a pointer
 * field; the target itself does not go through Require.
 */
#include "gameeffects/GameEffectNodePlayerRaggantsTargetSet.h"

#include "entities/INodeBuffable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerRaggantsTargetSet::Apply()
{
    auto& record = Require(Require(item, "side").GetNodePlayerData(), "side record");
    record.RaggantsTarget(nodeBuffable);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
