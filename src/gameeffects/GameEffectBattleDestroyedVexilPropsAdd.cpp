/*
 * Passes the prop, once Require has accepted it, to BattleManager, which keeps the destroyed
 * props.
 */
#include "gameeffects/GameEffectBattleDestroyedVexilPropsAdd.h"

#include "entities/NodeVexilProps.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectBattleDestroyedVexilPropsAdd::Apply()
{
    Battle::BattleManager::AddVexilPropsDestroyed(&Require(item, "prop"));
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
