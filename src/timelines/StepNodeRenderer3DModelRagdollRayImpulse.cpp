/*
 * Holds the shared flow of the ragdoll ray steps: the constructor copies the ray and marks the
 * step instant, and Start resolves the model, so a subclass's Apply runs only on a live one.
 */
#include "timelines/StepNodeRenderer3DModelRagdollRayImpulse.h"

#include "framework/rendering/NodeRenderer3DModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeRenderer3DModelRagdollRayImpulse::StepNodeRenderer3DModelRagdollRayImpulse(
    Brasswick::Rendering::NodeRenderer3DModel* model, const Brasswick::Engine::Ray& ray, float strength)
    : model(model), ray(ray), strength(strength)
{
    SetInstant();
}

void StepNodeRenderer3DModelRagdollRayImpulse::Start()
{
    if (auto* live = model.Get()) Apply(*live);
}

} // namespace Cindral::Dungeon::Timelines
