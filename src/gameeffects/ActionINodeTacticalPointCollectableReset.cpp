/*
 * Wraps the store in a single reset effect and hands it to Apply; the resetting itself is the
 * effect's work.
 */
#include "gameeffects/ActionINodeTacticalPointCollectableReset.h"

#include "gameeffects/GameEffectINodeTacticalPointCollectableReset.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Actions {

void ActionINodeTacticalPointCollectableReset::ManageGameEffects()
{
    Apply(std::make_shared<GameEffects::GameEffectINodeTacticalPointCollectableReset>(item));
}

} // namespace Cindral::Dungeon::Blackbox::Actions
