#pragma once

#include "timelines/StepNodeRenderer3DModelRagdollRayImpulse.h"

namespace Cindral::Dungeon::Timelines {

// Blows the model's ragdoll apart from where the ray meets its bodies (or from the ray's origin), with the strength.
class StepNodeRenderer3DModelRagdollRayExplosion : public StepNodeRenderer3DModelRagdollRayImpulse {
public:
    StepNodeRenderer3DModelRagdollRayExplosion(Brasswick::Rendering::NodeRenderer3DModel* model, const Brasswick::Engine::Ray& ray,
                                          float strength)
        : StepNodeRenderer3DModelRagdollRayImpulse(model, ray, strength)
    {
    }

protected:
    void Apply(Brasswick::Rendering::NodeRenderer3DModel& live) override;
};

} // namespace Cindral::Dungeon::Timelines
