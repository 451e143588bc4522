/*
 * Hands the stored amount to AddXP on the commander's record instead of changing a total here; xp
 * is passed as it stands.
 */
#include "gameeffects/GameEffectNodeForgewrightXpAdd.h"

#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeForgewrightXpAdd::Apply()
{
    Require(Require(item, "commander").GetNodeForgewrightData(), "commander's data").AddXP(xp);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
