#pragma once

#include "blackbox/Step.h"
#include "platform/render/Ray.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}

namespace Cindral::Dungeon::Timelines {

// Pushes the model's ragdoll along the ray, at the first of its bodies the ray meets, with the strength.
// Done at once; a model gone by the time the step plays is skipped.
class StepNodeRenderer3DModelRagdollRayPush : public Blackbox::Steps::Step {
public:
    StepNodeRenderer3DModelRagdollRayPush(Brasswick::Rendering::NodeRenderer3DModel* model, const Brasswick::Engine::Ray& ray,
                                          float strength);

    Brasswick::Rendering::NodeRenderer3DModel* GetModel() const { return model.Get(); }
    const Brasswick::Engine::Ray& GetRay() const { return ray; }
    float GetStrength() const { return strength; }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> model;
    Brasswick::Engine::Ray ray;
    float strength;
};

} // namespace Cindral::Dungeon::Timelines
