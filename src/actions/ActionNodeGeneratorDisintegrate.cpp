/*
 * Queues the step that breaks a generator's model.
 */
#include "actions/ActionNodeGeneratorDisintegrate.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeGenerator.h"
#include "timelines/StepNodeGeneratorDestroy.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// The cast gives the base null if the object isn't a destroyable, so the generator is also kept
// under its own type.
ActionNodeGeneratorDisintegrate::ActionNodeGeneratorDisintegrate(Entities::NodeGenerator* nodeGenerator)
    : ActionINodeDestroyableDisintegrate(dynamic_cast<Entities::INodeDestroyable*>(nodeGenerator)),
      nodeGenerator(nodeGenerator)
{}

void ActionNodeGeneratorDisintegrate::ManageSteps()
{
    // Tests the generator, not the base's pointer.
    if (nodeGenerator) AppendStep(std::make_shared<Timelines::StepNodeGeneratorDestroy>(nodeGenerator));
}

} // namespace Cindral::Dungeon::Actions
