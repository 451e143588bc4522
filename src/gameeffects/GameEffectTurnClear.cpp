/*
 * Passes the reset on to the turn manager's Clear, after refusing a null manager; it passes no
 * arguments.
 */
#include "gameeffects/GameEffectTurnClear.h"

#include "tasks/battle/TurnManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectTurnClear::GameEffectTurnClear(Battle::TurnManager* turnManager) : turnManager(turnManager) {}

void GameEffectTurnClear::Apply()
{
    Require(turnManager, "turn manager").Clear();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
