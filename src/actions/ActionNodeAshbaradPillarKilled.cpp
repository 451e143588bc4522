/*
 * Plays a pillar's death with its own steps in place of the base ones.
 */
#include "actions/ActionNodeAshbaradPillarKilled.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeAshbaradPillar.h"
#include "timelines/StepNodeAshbaradPillarDestroy.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeAshbaradPillarKilled::ActionNodeAshbaradPillarKilled(Entities::NodeAshbaradPillar* nodeAshbaradPillar)
    : ActionINodeDestroyableKilled(dynamic_cast<Entities::INodeDestroyable*>(nodeAshbaradPillar)),
      nodeAshbaradPillar(nodeAshbaradPillar)
{}

void ActionNodeAshbaradPillarKilled::ManageSteps()
{
    // Tests the typed pointer, not the base's destroyable, which may be null for a valid pillar.
    if (!nodeAshbaradPillar) return;
    AppendStep(std::make_shared<Timelines::StepNodeAshbaradPillarDestroy>(nodeAshbaradPillar));
    // Queued after the break, so the marker is handled second.
    AppendUnselect(nodeAshbaradPillar);
}

} // namespace Cindral::Dungeon::Actions
