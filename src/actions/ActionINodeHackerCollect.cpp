/*
 * Passes the point count given at construction, unchanged, to one game effect on the collector;
 * the count is fixed once the action is made.
 */
#include "actions/ActionINodeHackerCollect.h"

#include "gameeffects/GameEffectINodeHackerCollect.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeHackerCollect::ActionINodeHackerCollect(Entities::INodeHacker* item, int nbPointCollected) : ActionItem(item), nbPointCollected(nbPointCollected) {}

void ActionINodeHackerCollect::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeHackerCollect>(item, nbPointCollected));
}

} // namespace Cindral::Dungeon::Actions
