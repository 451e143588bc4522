/*
 * Answers battle questions about the player's side by delegating to the unit factory. The enemy
 * list needs the side to define who is hostile, so a missing side yields an empty list.
 */
#include "helpers/SearchBattleConstraints.h"

#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchPlayerSide.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::INodeControllable*> SearchBattleConstraints::GetRemainingEnemies()
{
    const auto side = SearchPlayerSide::Get();
    return side ? SearchINodeControllableFactory::GetAllEnemyActiveAlive(side)
                : std::vector<Dungeon::Entities::INodeControllable*>{};
}

bool SearchBattleConstraints::HasForgewrights()
{
    return !SearchINodeControllableFactory::GetAllForgewrightsActiveAlive().empty();
}

} // namespace Cindral::Config
