/*
 * Has the cross turret's model play its destruction. The turret is held by object reference, so
 * one that goes away before the step starts is noticed and logged.
 */
#include "timelines/StepNodeVexilTurretCrossDestroy.h"

#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretCrossDestroy::StepNodeVexilTurretCrossDestroy(Entities::NodeVexilTurretCross* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilTurretCrossDestroy::Start()
{
    Entities::NodeVexilTurretCross* live = node.Get();
    // GetModel is called only on a live turret; otherwise the model is null and the error branch
    // follows.
    Entities::NodeVexilTurretCrossModel* model = live ? live->GetModel() : nullptr;
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilTurretCrossDestroy: the NodeVexilTurretCross") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->Destroy();
}

} // namespace Cindral::Dungeon::Timelines
