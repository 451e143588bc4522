/*
 * Calls ActivateRagdoll on the model when the step plays, through a handle that reads as null if
 * the model was destroyed in the meantime.
 */
#include "timelines/StepNodeRenderer3DModelRagdollActivate.h"

#include "framework/rendering/NodeRenderer3DModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeRenderer3DModelRagdollActivate::StepNodeRenderer3DModelRagdollActivate(Brasswick::Rendering::NodeRenderer3DModel* model)
    : model(model)
{
    SetInstant();
}

void StepNodeRenderer3DModelRagdollActivate::Start()
{
    if (auto* live = model.Get()) live->ActivateRagdoll();
}

} // namespace Cindral::Dungeon::Timelines
