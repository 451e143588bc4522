/*
 * Asks the turret for its model when the step starts, not when it is built, and has that model end
 * its rotation.
 */
#include "timelines/StepNodeVexilTurretStopRotate.h"

#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretStopRotate::StepNodeVexilTurretStopRotate(Entities::NodeVexilTurret* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilTurretStopRotate::Start()
{
    Entities::NodeVexilTurret* live = node.Get();
    Entities::NodeVexilTurretModel* model = live ? live->GetModel() : nullptr;
    // Without a model the step logs one error and returns, so StopRotation is not called on a null
    // pointer.
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilTurretStopRotate: the NodeVexilTurret") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->StopRotation();
}

} // namespace Cindral::Dungeon::Timelines
