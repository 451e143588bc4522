/*
 * Turns the request into one walkable effect, unless the unit's state rules out blocking.
 */
#include "actions/ActionINodeWalkable.h"

#include "entities/INodeDestroyable.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "helpers/SearchAllConstraints.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeWalkable::ActionINodeWalkable(Entities::INode* unit, bool walkable) : ActionItem(unit), walkable(walkable) {}

void ActionINodeWalkable::ManageGameEffects()
{
    if (!item) return;
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(item);
    // Only a request to block can be dropped here. Opening goes through even for the dead, and a
    // living or reviveable unit can still block.
    if (destroyable && !walkable && !destroyable->IsReviveable() && Config::SearchAllConstraints::Dead(item)) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, walkable, true));
}

} // namespace Cindral::Dungeon::Actions
