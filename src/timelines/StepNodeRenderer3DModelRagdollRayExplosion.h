#pragma once

#include "blackbox/Step.h"
#include "platform/render/Ray.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}

namespace Cindral::Dungeon::Timelines {

// Blows the model's ragdoll apart from where the ray meets its bodies (or from the ray's origin), with the strength.
// Done at once; a model gone by the time the step plays is skipped.
class StepNodeRenderer3DModelRagdollRayExplosion : public Blackbox::Steps::Step {
public:
    StepNodeRenderer3DModelRagdollRayExplosion(Brasswick::Rendering::NodeRenderer3DModel* model, const Brasswick::Engine::Ray& ray,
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
