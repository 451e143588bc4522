/*
 * Adds the step that breaks the cross turret's model to the shared disintegration.
 */
#include "actions/ActionNodeVexilTurretCrossDisintegrate.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeVexilTurretCross.h"
#include "timelines/StepNodeVexilTurretCrossDestroy.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// The cast gives the base null when the object is not a destroyable, so the typed pointer is kept
// apart and ManageSteps depends on that one alone.
ActionNodeVexilTurretCrossDisintegrate::ActionNodeVexilTurretCrossDisintegrate(
    Entities::NodeVexilTurretCross* nodeVexilTurretCross)
    : ActionINodeDestroyableDisintegrate(dynamic_cast<Entities::INodeDestroyable*>(nodeVexilTurretCross)),
      nodeVexilTurretCross(nodeVexilTurretCross)
{}

void ActionNodeVexilTurretCrossDisintegrate::ManageSteps()
{
    if (nodeVexilTurretCross) {
        AppendStep(std::make_shared<Timelines::StepNodeVexilTurretCrossDestroy>(nodeVexilTurretCross));
    }
}

} // namespace Cindral::Dungeon::Actions
