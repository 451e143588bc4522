/*
 * Looks up the turret's model only when the step starts, then leaves the whole effect to the
 * model's own Disable.
 */
#include "timelines/StepNodeVexilTurretDisable.h"

#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretDisable::StepNodeVexilTurretDisable(Entities::NodeVexilTurret* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilTurretDisable::Start()
{
    Entities::NodeVexilTurret* live = node.Get();
    Entities::NodeVexilTurretModel* model = live ? live->GetModel() : nullptr;
    // A turret that is gone and a turret without a model both arrive here as null; live picks the
    // wording.
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilTurretDisable: the NodeVexilTurret") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->Disable();
}

} // namespace Cindral::Dungeon::Timelines
