/*
 * Queues what is seen of a commander's death.
 */
#include "actions/ActionNodeForgewrightKilled.h"

#include "entities/NodeForgewright.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeForgewrightKilled::ActionNodeForgewrightKilled(Entities::NodeForgewright* nodeForgewright)
    : ActionINodeDestroyableKilled(nodeForgewright),
      nodeForgewright(nodeForgewright)
{}

// The marker's step is queued last, so it comes after the death trigger.
void ActionNodeForgewrightKilled::ManageSteps()
{
    // A null commander queues nothing.
    if (!nodeForgewright) return;
    AppendDeathTrigger();
    AppendUnselect(nodeForgewright);
}

} // namespace Cindral::Dungeon::Actions
