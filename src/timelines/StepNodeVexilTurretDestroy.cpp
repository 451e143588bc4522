/*
 * Has the turret's model play its destruction when the step starts, logging an error if there is
 * no turret or no model to play it on.
 */
#include "timelines/StepNodeVexilTurretDestroy.h"

#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretDestroy::StepNodeVexilTurretDestroy(Entities::NodeVexilTurret* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilTurretDestroy::Start()
{
    Entities::NodeVexilTurret* live = node.Get();
    // The model is asked for at this point, so one that the turret lost or gained after
    // construction is taken into account.
    Entities::NodeVexilTurretModel* model = live ? live->GetModel() : nullptr;
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilTurretDestroy: the NodeVexilTurret") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->Destroy();
}

} // namespace Cindral::Dungeon::Timelines
