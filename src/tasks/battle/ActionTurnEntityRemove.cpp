/*
 * Looks up the entries that belong to one unit and applies a separate removal effect for each,
 * then lets the base class queue the redraw.
 */
#include "tasks/battle/ActionTurnEntityRemove.h"

#include "entities/INodeControllable.h"
#include "gameeffects/GameEffectTurnEntityRemove.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

ActionTurnEntityRemove::ActionTurnEntityRemove(TurnManager* turnManager, Entities::INodeControllable* unit)
    : ActionTurnEntity(turnManager, "ActionTurnEntityRemove"), unit(unit)
{
}

void ActionTurnEntityRemove::ManageTurnEntityGameEffects()
{
    // No unit means no effect, and ManageTurnEntitySteps makes the same test, so no redraw is
    // queued for a change that did not happen.
    if (!unit) return;
    // From the last entry to the first, so a removal never skips the entry after it.
    const auto entries = item->GetTurnEntities(unit);
    for (auto at = entries.rbegin(); at != entries.rend(); ++at) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectTurnEntityRemove>(item, *at));
    }
}

void ActionTurnEntityRemove::ManageTurnEntitySteps()
{
    if (unit) ActionTurnEntity::ManageTurnEntitySteps();
}

} // namespace Cindral::Dungeon::Battle::Actions
