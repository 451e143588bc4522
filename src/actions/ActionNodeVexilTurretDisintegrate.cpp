/*
 * Adds the step that breaks the turret's model to the shared disintegration.
 */
#include "actions/ActionNodeVexilTurretDisintegrate.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeVexilTurret.h"
#include "timelines/StepNodeVexilTurretDestroy.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// The cast may give the base null for an existing turret, so ManageSteps tests the separately kept
// typed pointer.
ActionNodeVexilTurretDisintegrate::ActionNodeVexilTurretDisintegrate(Entities::NodeVexilTurret* nodeVexilTurret)
    : ActionINodeDestroyableDisintegrate(dynamic_cast<Entities::INodeDestroyable*>(nodeVexilTurret)),
      nodeVexilTurret(nodeVexilTurret)
{}

void ActionNodeVexilTurretDisintegrate::ManageSteps()
{
    if (nodeVexilTurret) AppendStep(std::make_shared<Timelines::StepNodeVexilTurretDestroy>(nodeVexilTurret));
}

} // namespace Cindral::Dungeon::Actions
