/*
 * Asks the turret for its model when the step starts, not when it is built, and has that model
 * begin its rotation.
 */
#include "timelines/StepNodeVexilTurretStartRotate.h"

#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretStartRotate::StepNodeVexilTurretStartRotate(Entities::NodeVexilTurret* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilTurretStartRotate::Start()
{
    Entities::NodeVexilTurret* live = node.Get();
    Entities::NodeVexilTurretModel* model = live ? live->GetModel() : nullptr;
    // Without a model the step logs one error and returns, so StartRotation is not called on a
    // null pointer.
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilTurretStartRotate: the NodeVexilTurret") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->StartRotation();
}

} // namespace Cindral::Dungeon::Timelines
