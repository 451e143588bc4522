/*
 * Opens a unit's cells at the start of a push; a null unit is skipped.
 */
#include "actions/ActionINodePushBegan.h"

#include "gameeffects/GameEffectINodeWalkable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodePushBegan::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, true, true));
}

} // namespace Cindral::Dungeon::Actions
