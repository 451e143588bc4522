/*
 * Adds the model break and the unselect to the cross turret's death.
 */
#include "actions/ActionNodeVexilTurretCrossKilled.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeVexilTurretCross.h"
#include "timelines/StepNodeVexilTurretCrossDestroy.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// The base may receive null from the cast even for a live turret; the steps use the typed pointer,
// so they are still queued.
ActionNodeVexilTurretCrossKilled::ActionNodeVexilTurretCrossKilled(Entities::NodeVexilTurretCross* nodeVexilTurretCross)
    : ActionINodeDestroyableKilled(dynamic_cast<Entities::INodeDestroyable*>(nodeVexilTurretCross)),
      nodeVexilTurretCross(nodeVexilTurretCross)
{}

void ActionNodeVexilTurretCrossKilled::ManageSteps()
{
    if (!nodeVexilTurretCross) return;
    AppendStep(std::make_shared<Timelines::StepNodeVexilTurretCrossDestroy>(nodeVexilTurretCross));
    // Appended after the break step.
    AppendUnselect(nodeVexilTurretCross);
}

} // namespace Cindral::Dungeon::Actions
