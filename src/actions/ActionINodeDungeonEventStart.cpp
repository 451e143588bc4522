/*
 * Starts a dungeon event node through a single game effect; unlike the end and cancel actions, it
 * leaves the mission's event in progress untouched.
 */
#include "actions/ActionINodeDungeonEventStart.h"

#include "gameeffects/GameEffectINodeDungeonEventStart.h"

namespace Cindral::Dungeon::Actions {

ActionINodeDungeonEventStart::ActionINodeDungeonEventStart(Entities::INodeDungeonEvent* node) : ActionItem(node) {}

void ActionINodeDungeonEventStart::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeDungeonEventStart>(item));
}

} // namespace Cindral::Dungeon::Actions
