#pragma once

#include "blackbox/StepGameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Switches every trail of the object and its children, inactive ones included, on or off when it
// starts (a trail switched off draws no new points); done at once.
class StepGameObjectTrailRendererEmit : public StepGameObject {
public:
    StepGameObjectTrailRendererEmit(Brasswick::Engine::GameObject* gameObject, bool emitting)
        : StepGameObject(gameObject), emitting(emitting)
    {
    }

    bool IsEmitting() const { return emitting; }

protected:
    void Start() override;

private:
    bool emitting;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
