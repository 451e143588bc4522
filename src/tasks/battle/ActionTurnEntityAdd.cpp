/*
 * Places a unit's turn entries one by one: set the initiative, look up the place, insert, then
 * compare with the current entry. Each insertion is applied inside the loop, so the next lookup
 * works on the order it left.
 */
#include "tasks/battle/ActionTurnEntityAdd.h"

#include "entities/INodeControllable.h"
#include "gameeffects/GameEffectTurnEntityAddAfter.h"
#include "gameeffects/GameEffectTurnEntitySetExecuted.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"

#include <climits>
#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

namespace Effects = Blackbox::GameEffects;

ActionTurnEntityAdd::ActionTurnEntityAdd(TurnManager* turnManager, Entities::INodeControllable* nodeControllable, std::optional<int> overrideInitiative)
    : ActionTurnEntity(turnManager, "ActionTurnEntityAdd"),
      nodeControllable(nodeControllable),
      overrideInitiative(overrideInitiative)
{
}

void ActionTurnEntityAdd::ManageTurnEntityGameEffects()
{
    if (!nodeControllable) return;
    for (const auto& entry : nodeControllable->GetTurnEntityControllables()) {
        if (!entry) continue;
        // Comes before the lookups, which take the entry itself and so must see its final
        // initiative.
        if (overrideInitiative) entry->SetInitiative(*overrideInitiative);
        // Both places are looked up; only the one before is used.
        betweenA = item->GetBeforeTurnEntityIfInsert(*entry);
        betweenB = item->GetAfterTurnEntityIfInsert(*entry);
        Apply(std::make_shared<Effects::GameEffectTurnEntityAddAfter>(item, entry, betweenA));
        const auto& current = item->GetCurrentTurnEntity();
        // The comparison is strict: with the current entry at 10, a new one at 12 is marked
        // executed, while one at 10 or 8 is not.
        if (current && current->GetInitiative(INT_MAX) < entry->GetInitiative(INT_MAX)) {
            Apply(std::make_shared<Effects::GameEffectTurnEntitySetExecuted>(entry, true));
        }
    }
}

} // namespace Cindral::Dungeon::Battle::Actions
