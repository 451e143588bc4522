#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Scene {

// Shakes the camera at full trauma for as long as it is enabled: a cutscene switches it on for
// its shaking part. The shake is the one on its object or above it.
class CameraShakeTimeline : public Brasswick::Engine::Component {
protected:
    void Update() override;

private:
    bool warned = false;
};

} // namespace Cindral::Scene
