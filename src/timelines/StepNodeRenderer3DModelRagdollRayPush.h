#pragma once

#include "timelines/StepNodeRenderer3DModelRagdollRayImpulse.h"

namespace Cindral::Dungeon::Timelines {

// Pushes the model's ragdoll along the ray, at the first of its bodies the ray meets, with the strength.
class StepNodeRenderer3DModelRagdollRayPush : public StepNodeRenderer3DModelRagdollRayImpulse {
public:
    StepNodeRenderer3DModelRagdollRayPush(Brasswick::Rendering::NodeRenderer3DModel* model, const Brasswick::Engine::Ray& ray,
                                          float strength)
        : StepNodeRenderer3DModelRagdollRayImpulse(model, ray, strength)
    {
    }

protected:
    void Apply(Brasswick::Rendering::NodeRenderer3DModel& live) override;
};

} // namespace Cindral::Dungeon::Timelines
