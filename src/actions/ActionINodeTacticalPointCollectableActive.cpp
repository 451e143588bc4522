/*
 * Passes the pickup and the wanted state unchanged to a single effect. One class serves both
 * directions: true asks for an active pickup, false for an inactive one.
 */
#include "actions/ActionINodeTacticalPointCollectableActive.h"

#include "gameeffects/GameEffectINodeTacticalPointCollectableActive.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeTacticalPointCollectableActive::ActionINodeTacticalPointCollectableActive(Entities::INodeTacticalPointCollectable* item, bool value) : ActionItem(item), value(value) {}

void ActionINodeTacticalPointCollectableActive::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeTacticalPointCollectableActive>(item, value));
}

} // namespace Cindral::Dungeon::Actions
