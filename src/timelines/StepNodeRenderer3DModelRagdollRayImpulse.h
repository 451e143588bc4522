#pragma once

#include "blackbox/Step.h"
#include "platform/render/Ray.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}

namespace Cindral::Dungeon::Timelines {

// What the ragdoll impulse steps share: a model, a ray and a strength. Done at once; a model
// gone by the time the step plays is skipped.
class StepNodeRenderer3DModelRagdollRayImpulse : public Blackbox::Steps::Step {
public:
    Brasswick::Rendering::NodeRenderer3DModel* GetModel() const { return model.Get(); }
    const Brasswick::Engine::Ray& GetRay() const { return ray; }
    float GetStrength() const { return strength; }

protected:
    StepNodeRenderer3DModelRagdollRayImpulse(Brasswick::Rendering::NodeRenderer3DModel* model,
                                             const Brasswick::Engine::Ray& ray, float strength);

    // Gives the live model its impulse.
    virtual void Apply(Brasswick::Rendering::NodeRenderer3DModel& live) = 0;

    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> model;
    Brasswick::Engine::Ray ray;
    float strength;
};

} // namespace Cindral::Dungeon::Timelines
