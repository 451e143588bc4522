/*
 * Looks up the battle's current turn entry and compares its unit with the candidate by object
 * identity.
 */
#include "grid/TargetSearchConstraintActiveUnit.h"

#include "entities/INodeControllable.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"

namespace Cindral::Dungeon::Grids {

bool TargetSearchConstraintActiveUnit::IsValid(Entities::INode* node) const
{
    const Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    if (!node || !turns) return false;
    const auto* entry = dynamic_cast<const Battle::TurnEntityControllable*>(turns->GetCurrentTurnEntity().get());
    // The unit is cast to INode so that both pointers have one type; node is not null here, so a
    // failed cast cannot match.
    return entry && entry->NodeControllable() && dynamic_cast<Entities::INode*>(entry->NodeControllable()) == node;
}

} // namespace Cindral::Dungeon::Grids
