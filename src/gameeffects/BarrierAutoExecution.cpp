/*
 * Switches automatic execution on in the caller's record and notes the turn of the first
 * switch-on, read from the battle's turn manager.
 */
#include "gameeffects/BarrierAutoExecution.h"

#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"

#include <string>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void BarrierAutoExecution::Apply(bool& autoExecute, std::optional<std::int32_t>& nbTurnWhenLastEnable,
                                 std::string_view effect)
{
    autoExecute = true;
    // A noted turn is kept: set on turn 3, it is still 3 after a call on turn 5.
    if (nbTurnWhenLastEnable.has_value()) return;
    const Battle::TurnManager* turnManager = Battle::BattleManager::turnManager;
    if (!turnManager) {
        Brasswick::Engine::Log::Warning(std::string(effect) +
                                        ": no turn manager in the battle; the turn of the first switch-on stays unset");
        // The flag is already on; with the turn still unset, a later call can note it.
        return;
    }
    nbTurnWhenLastEnable = turnManager->GetTurnNumber();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
