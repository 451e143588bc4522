/*
 * Closes the cells under the pushed unit to walking again through one game effect; without a unit
 * nothing is applied.
 */
#include "actions/ActionINodePushEnded.h"

#include "gameeffects/GameEffectINodeWalkable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodePushEnded::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, false, true));
}

} // namespace Cindral::Dungeon::Actions
