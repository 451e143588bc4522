/*
 * Hands the list of victory actions to a game effect. The pointer is shared rather than the list
 * copied, so later edits to that list stay visible through it.
 */
#include "tasks/battle/ActionDungeonEventFight.h"

#include "gameeffects/GameEffectDungeonEventActionVictorySet.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

ActionDungeonEventFight::ActionDungeonEventFight(Entities::INodeDungeonEvent* nodeEvent, std::shared_ptr<ActionList> actions)
    : ActionItem(nodeEvent), actions(std::move(actions))
{
}

void ActionDungeonEventFight::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectDungeonEventActionVictorySet>(actions));
}

} // namespace Cindral::Dungeon::Battle::Actions
