/*
 * Has BattleManager clear its destroyed props; the effect needs no item, as the manager holds
 * them.
 */
#include "gameeffects/GameEffectBattleDestroyedVexilPropsClear.h"

#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectBattleDestroyedVexilPropsClear::Apply()
{
    Battle::BattleManager::ClearDestroyedProps();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
