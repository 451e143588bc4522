/*
 * Applies the triggered effect to an event node, filtering out doors by their runtime type.
 */
#include "tasks/battle/ActionDungeonEventTriggered.h"

#include "entities/INodeDungeonEventDoor.h"
#include "gameeffects/GameEffectDungeonEventTriggered.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionDungeonEventTriggered::ActionDungeonEventTriggered(Entities::INodeDungeonEvent* node) : ActionItem(node) {}

void ActionDungeonEventTriggered::ManageGameEffects()
{
    // A door matches even though the action holds it as a plain INodeDungeonEvent pointer. The
    // test has to come first, since Apply would otherwise run for doors too.
    if (dynamic_cast<Entities::INodeDungeonEventDoor*>(item)) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectDungeonEventTriggered>(item));
}

} // namespace Cindral::Dungeon::Battle::Actions
