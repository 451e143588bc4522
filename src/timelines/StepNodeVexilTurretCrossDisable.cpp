/*
 * Switches the cross turret's model off when the step starts, or logs an error when the turret or
 * its model is missing.
 */
#include "timelines/StepNodeVexilTurretCrossDisable.h"

#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretCrossDisable::StepNodeVexilTurretCrossDisable(Entities::NodeVexilTurretCross* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilTurretCrossDisable::Start()
{
    Entities::NodeVexilTurretCross* live = node.Get();
    Entities::NodeVexilTurretCrossModel* model = live ? live->GetModel() : nullptr;
    if (!model) {
        // With `live` null the message ends "is gone; nothing is shown"; with a turret but no
        // model it ends "has no model; nothing is shown".
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilTurretCrossDisable: the NodeVexilTurretCross") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->Disable();
}

} // namespace Cindral::Dungeon::Timelines
