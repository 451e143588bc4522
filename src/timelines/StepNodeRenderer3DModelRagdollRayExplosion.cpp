#include "timelines/StepNodeRenderer3DModelRagdollRayExplosion.h"

#include "framework/rendering/NodeRenderer3DModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeRenderer3DModelRagdollRayExplosion::StepNodeRenderer3DModelRagdollRayExplosion(Brasswick::Rendering::NodeRenderer3DModel* model,
                                                                              const Brasswick::Engine::Ray& ray, float strength)
    : model(model), ray(ray), strength(strength)
{
    SetInstant();
}

void StepNodeRenderer3DModelRagdollRayExplosion::Start()
{
    if (auto* live = model.Get()) live->RayExplosion(ray, strength);
}

} // namespace Cindral::Dungeon::Timelines
