/*
 * Wraps the store and nb in a single game effect and hands it to Apply; the change itself is the
 * effect's work.
 */
#include "gameeffects/ActionINodeTacticalPointCollectableCollect.h"

#include "gameeffects/GameEffectINodeTacticalPointCollectableCollect.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Actions {

void ActionINodeTacticalPointCollectableCollect::ManageGameEffects()
{
    Apply(std::make_shared<GameEffects::GameEffectINodeTacticalPointCollectableCollect>(item, nb));
}

} // namespace Cindral::Dungeon::Blackbox::Actions
