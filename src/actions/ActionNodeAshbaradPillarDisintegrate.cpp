/*
 * Replaces the step side of the base disintegration with the pillar's own break.
 */
#include "actions/ActionNodeAshbaradPillarDisintegrate.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeAshbaradPillar.h"
#include "timelines/StepNodeAshbaradPillarDestroy.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// The base gets null if the pillar is not a destroyable, so the pillar is also kept under its own
// type and the break can still play.
ActionNodeAshbaradPillarDisintegrate::ActionNodeAshbaradPillarDisintegrate(
    Entities::NodeAshbaradPillar* nodeAshbaradPillar)
    : ActionINodeDestroyableDisintegrate(dynamic_cast<Entities::INodeDestroyable*>(nodeAshbaradPillar)),
      nodeAshbaradPillar(nodeAshbaradPillar)
{}

void ActionNodeAshbaradPillarDisintegrate::ManageSteps()
{
    if (nodeAshbaradPillar) AppendStep(std::make_shared<Timelines::StepNodeAshbaradPillarDestroy>(nodeAshbaradPillar));
}

} // namespace Cindral::Dungeon::Actions
