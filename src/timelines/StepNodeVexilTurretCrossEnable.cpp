/*
 * Switches the cross turret's model on when the step starts; the model carries the effect from
 * there, and the step does not follow it.
 */
#include "timelines/StepNodeVexilTurretCrossEnable.h"

#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretCrossEnable::StepNodeVexilTurretCrossEnable(Entities::NodeVexilTurretCross* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilTurretCrossEnable::Start()
{
    Entities::NodeVexilTurretCross* live = node.Get();
    Entities::NodeVexilTurretCrossModel* model = live ? live->GetModel() : nullptr;
    // Returning here keeps Enable from being called through a null pointer, whether the turret or
    // only its model is missing.
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilTurretCrossEnable: the NodeVexilTurretCross") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->Enable();
}

} // namespace Cindral::Dungeon::Timelines
