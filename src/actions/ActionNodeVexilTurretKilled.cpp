/*
 * Adds the model break and the unselect to the turret's death.
 */
#include "actions/ActionNodeVexilTurretKilled.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeVexilTurret.h"
#include "timelines/StepNodeVexilTurretDestroy.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// A failed cast leaves only the base's pointer null; the steps below work from the typed one.
ActionNodeVexilTurretKilled::ActionNodeVexilTurretKilled(Entities::NodeVexilTurret* nodeVexilTurret)
    : ActionINodeDestroyableKilled(dynamic_cast<Entities::INodeDestroyable*>(nodeVexilTurret)),
      nodeVexilTurret(nodeVexilTurret)
{}

void ActionNodeVexilTurretKilled::ManageSteps()
{
    if (!nodeVexilTurret) return;
    AppendStep(std::make_shared<Timelines::StepNodeVexilTurretDestroy>(nodeVexilTurret));
    // Appended after the break step.
    AppendUnselect(nodeVexilTurret);
}

} // namespace Cindral::Dungeon::Actions
