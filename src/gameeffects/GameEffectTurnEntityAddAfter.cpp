/*
 * Checks the turn manager and the new entry, then hands the insertion to the manager, which picks
 * the place.
 */
#include "gameeffects/GameEffectTurnEntityAddAfter.h"

#include "tasks/battle/TurnManager.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectTurnEntityAddAfter::GameEffectTurnEntityAddAfter(Battle::TurnManager* item,
                                                           std::shared_ptr<Battle::ITurnEntity> turnEntity,
                                                           std::shared_ptr<Battle::ITurnEntity> after)
    : GameEffectItem(item), turnEntity(std::move(turnEntity)), after(std::move(after))
{
}

void GameEffectTurnEntityAddAfter::Apply()
{
    Battle::TurnManager& turns = Require(item, "turn manager");
    // Checked before the list changes, so a null entry never gets in; `after` goes unchecked,
    // since an unlisted one has a fallback.
    Require(turnEntity, "turn entry");
    turns.AddTurnEntityAfter(turnEntity, after);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
