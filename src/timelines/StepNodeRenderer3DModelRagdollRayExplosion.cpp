/*
 * Supplies the Apply that the base's Start runs on a live model, passing the stored ray and
 * strength to RayExplosion.
 */
#include "timelines/StepNodeRenderer3DModelRagdollRayExplosion.h"

#include "framework/rendering/NodeRenderer3DModel.h"

namespace Cindral::Dungeon::Timelines {

void StepNodeRenderer3DModelRagdollRayExplosion::Apply(Brasswick::Rendering::NodeRenderer3DModel& live)
{
    live.RayExplosion(GetRay(), GetStrength());
}

} // namespace Cindral::Dungeon::Timelines
