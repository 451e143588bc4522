#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}

namespace Cindral::Dungeon::Timelines {

// Lets the model fall as a ragdoll: its controller off, its bodies free. Done at once; a model
// gone by the time the step plays is skipped.
class StepNodeRenderer3DModelRagdollActivate : public Blackbox::Steps::Step {
public:
    explicit StepNodeRenderer3DModelRagdollActivate(Brasswick::Rendering::NodeRenderer3DModel* model);

    Brasswick::Rendering::NodeRenderer3DModel* GetModel() const { return model.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> model;
};

} // namespace Cindral::Dungeon::Timelines
