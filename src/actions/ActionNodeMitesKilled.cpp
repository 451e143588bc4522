/*
 * Overrides just the steps, queueing the unselect when there is a swarm; the game effects stay
 * those of the base class.
 */
#include "actions/ActionNodeMitesKilled.h"

#include "entities/NodeMites.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeMitesKilled::ActionNodeMitesKilled(Entities::NodeMites* nodeMites)
    : ActionINodeDestroyableKilled(nodeMites),
      nodeMites(nodeMites)
{}

void ActionNodeMitesKilled::ManageSteps()
{
    if (nodeMites) AppendUnselect(nodeMites);
}

} // namespace Cindral::Dungeon::Actions
