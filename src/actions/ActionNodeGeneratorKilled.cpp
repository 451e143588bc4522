/*
 * Queues the visible end of a killed generator: the model breaks, then the marker goes.
 */
#include "actions/ActionNodeGeneratorKilled.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeGenerator.h"
#include "timelines/StepNodeGeneratorDestroy.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// The cast may hand the base null, so the steps below work from this class's own pointer.
ActionNodeGeneratorKilled::ActionNodeGeneratorKilled(Entities::NodeGenerator* nodeGenerator)
    : ActionINodeDestroyableKilled(dynamic_cast<Entities::INodeDestroyable*>(nodeGenerator)),
      nodeGenerator(nodeGenerator)
{}

void ActionNodeGeneratorKilled::ManageSteps()
{
    if (!nodeGenerator) return;
    AppendStep(std::make_shared<Timelines::StepNodeGeneratorDestroy>(nodeGenerator));
    AppendUnselect(nodeGenerator);
}

} // namespace Cindral::Dungeon::Actions
