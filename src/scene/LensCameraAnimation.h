#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Light;
}

namespace Cindral::Scene {

// A lens flare that flashes when the main camera looks along one of the horizontal directions
// `angleCutout` degrees apart (from the world right axis) and fades out `angleMaxOffset`
// degrees away from them. The flare is the flare brightness of the light on its object.
// Fields: lensFlareMaxBrightness (0.5), angleMaxOffset (5) and angleCutout (120), both above 0
// (else a load warning and the flare stays at 0).
class LensCameraAnimation : public Brasswick::Engine::Component {
public:
    float lensFlareMaxBrightness = 0.5f;
    float angleMaxOffset = 5.0f;
    float angleCutout = 120.0f;

    // The brightness for `toCamera`, the direction from the flare to the camera (y ignored).
    static float Brightness(glm::vec3 toCamera, float maxBrightness, float maxOffset, float cutout);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Brasswick::Engine::Light* lensFlare = nullptr;
    bool idle = false;
};

} // namespace Cindral::Scene
