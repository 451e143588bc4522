#pragma once

#include "blackbox/StepGameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Clears every trail of the object and its children, inactive ones included, when it starts
// (a moved effect does not draw a streak from where it was); done at once.
class StepGameObjectTrailRendererClear : public StepGameObject {
public:
    using StepGameObject::StepGameObject;

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
