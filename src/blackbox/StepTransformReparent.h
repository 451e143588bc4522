#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Gives the transform a new parent when it starts, keeping its world placement, and can zero
// its local rotation; done at once. A null parent puts it at its scene's root.
class StepTransformReparent : public Step {
public:
    StepTransformReparent(Brasswick::Engine::Transform* transform, Brasswick::Engine::Transform* newParent,
                          bool resetRotationToZero);

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> transform;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> newParent;
    bool hasParent;
    bool resetRotationToZero;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
