/*
 * Hands one cell, with its walkable and scan flags, to a single game effect, and does nothing when
 * the cell is null.
 */
#include "actions/ActionGridNodeWalkable.h"

#include "gameeffects/GameEffectGridNodeWalkable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionGridNodeWalkable::ActionGridNodeWalkable(Grids::GridNode* cell, bool walkable, bool scan)
    : ActionItem(cell), walkable(walkable), scan(scan)
{
}

void ActionGridNodeWalkable::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectGridNodeWalkable>(item, walkable, scan));
}

} // namespace Cindral::Dungeon::Actions
