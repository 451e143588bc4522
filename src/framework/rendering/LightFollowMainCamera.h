#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Scene {

// Turns its object with the main camera every frame, so lights under it keep their angle to
// the view. The camera rig also takes the lights under these as the ones its zoom brightens.
class LightFollowMainCamera : public Brasswick::Engine::Component {
protected:
    void Update() override;
};

} // namespace Cindral::Scene
