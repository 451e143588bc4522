/*
 * Looks up the turret's model only when the step starts, then leaves the whole effect to the
 * model's own Enable.
 */
#include "timelines/StepNodeVexilTurretEnable.h"

#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretEnable::StepNodeVexilTurretEnable(Entities::NodeVexilTurret* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilTurretEnable::Start()
{
    Entities::NodeVexilTurret* live = node.Get();
    Entities::NodeVexilTurretModel* model = live ? live->GetModel() : nullptr;
    // Covers both a turret that is gone and one without a model; live only decides which of them
    // the log names.
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilTurretEnable: the NodeVexilTurret") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->Enable();
}

} // namespace Cindral::Dungeon::Timelines
