#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Scene {

// Tells the shaders where the cleaning area is: every frame the global "_TargetPos" is its
// world position (w 0).
class CleanArea : public Brasswick::Engine::Component {
protected:
    void Update() override;
};

} // namespace Cindral::Scene
