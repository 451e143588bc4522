/*
 * Clears the turn number through a game effect applied to the battle's shared turn manager.
 */
#include "tasks/battle/ActionBattleStart.h"

#include "gameeffects/GameEffectTurnClear.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionBattleStart::ManageGameEffects()
{
    // The early return keeps the effect from being built on a null manager.
    if (!BattleManager::turnManager) {
        Brasswick::Engine::Log::Error("[ActionBattleStart] no turn manager: the turn number is not cleared");
        return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectTurnClear>(BattleManager::turnManager));
}

} // namespace Cindral::Dungeon::Battle::Actions
