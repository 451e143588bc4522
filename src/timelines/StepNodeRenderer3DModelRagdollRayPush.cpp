#include "timelines/StepNodeRenderer3DModelRagdollRayPush.h"

#include "framework/rendering/NodeRenderer3DModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeRenderer3DModelRagdollRayPush::StepNodeRenderer3DModelRagdollRayPush(Brasswick::Rendering::NodeRenderer3DModel* model,
                                                                              const Brasswick::Engine::Ray& ray, float strength)
    : model(model), ray(ray), strength(strength)
{
    SetInstant();
}

void StepNodeRenderer3DModelRagdollRayPush::Start()
{
    if (auto* live = model.Get()) live->RayPush(ray, strength);
}

} // namespace Cindral::Dungeon::Timelines
