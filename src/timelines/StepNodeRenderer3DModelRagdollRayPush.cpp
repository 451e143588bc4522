/*
 * Supplies the Apply that the base's Start runs on a live model, passing the stored ray and
 * strength to RayPush.
 */
#include "timelines/StepNodeRenderer3DModelRagdollRayPush.h"

#include "framework/rendering/NodeRenderer3DModel.h"

namespace Cindral::Dungeon::Timelines {

void StepNodeRenderer3DModelRagdollRayPush::Apply(Brasswick::Rendering::NodeRenderer3DModel& live)
{
    live.RayPush(GetRay(), GetStrength());
}

} // namespace Cindral::Dungeon::Timelines
