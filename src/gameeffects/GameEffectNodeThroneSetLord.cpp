/*
 * Copies the lord's id into the throne's record, replacing the earlier one; the throne refers to
 * its lord by id, not by pointer.
 */
#include "gameeffects/GameEffectNodeThroneSetLord.h"

#include "entities/NodeThrone.h"
#include "entities/NodeThroneData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeThroneSetLord::Apply()
{
    Require(Require(item, "throne").GetNodeThroneData(), "throne's data").lordGuid = lordGuid;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
