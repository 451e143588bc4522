/*
 * Adds one to the interactive object's count of full turns since waking.
 */
#include "gameeffects/GameEffectINodeInteractiveIncreaseFullTurn.h"

#include "entities/INodeInteractive.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeInteractiveIncreaseFullTurn::Apply()
{
    auto& interactive = Require(item, "interactive");
    // The count is read at Apply time, so two effects in a row turn 3 into 5.
    interactive.SetNbFullTurnSinceAwake(interactive.GetNbFullTurnSinceAwake() + 1);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
