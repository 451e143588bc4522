/*
 * Checks the turn manager and the new entry, then leaves finding the place and inserting to the
 * manager.
 */
#include "gameeffects/GameEffectTurnEntityAddBefore.h"

#include "tasks/battle/TurnManager.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectTurnEntityAddBefore::GameEffectTurnEntityAddBefore(Battle::TurnManager* item,
                                                             std::shared_ptr<Battle::ITurnEntity> turnEntity,
                                                             std::shared_ptr<Battle::ITurnEntity> before)
    : GameEffectItem(item), turnEntity(std::move(turnEntity)), before(std::move(before))
{
}

void GameEffectTurnEntityAddBefore::Apply()
{
    Battle::TurnManager& turns = Require(item, "turn manager");
    // Refuses a null entry while the list is still untouched; `before` goes unchecked, since an
    // unlisted one has a fallback.
    Require(turnEntity, "turn entry");
    turns.AddTurnEntityBefore(turnEntity, before);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
