#include "gameeffects/GameEffectTurnEntitySetup.h"

#include "tasks/battle/TurnManager.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectTurnEntitySetup::GameEffectTurnEntitySetup(Battle::TurnManager* item,
                                                     std::vector<Entities::INodeControllable*> nodeControllables)
    : GameEffectItem(item), nodeControllables(std::move(nodeControllables))
{
}

void GameEffectTurnEntitySetup::Apply()
{
    Battle::TurnManager& turns = Require(item, "turn manager");
    // Checked before the list is emptied, so a bad list leaves the order as it was.
    for (Entities::INodeControllable* unit : nodeControllables) Require(unit, "unit");
    turns.SetupTurnEntities(nodeControllables);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
