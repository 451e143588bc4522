#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {
class Light;
}

namespace Cindral::Scene {

// A light that breathes with game time between 1 and 3 times the intensity it started with.
class LightVariation : public Brasswick::Engine::Component {
public:
    float lightBaseIntensity = 0.0f;

    // The multiple of the base at game time t (seconds):
    // clamp((clamp(2 sin(0.5 t), -1, 1) + 1) * 0.5 * 3, 1, 5).
    static float Factor(double t);
    // 0..1, the opposite phase: 1 - (clamp(2 sin(0.5 t), -1, 1) + 1) * 0.5.
    static float InvertFactor(double t);

protected:
    void Start() override;
    void Update() override;

private:
    Brasswick::Engine::Light* light = nullptr;
};

} // namespace Cindral::Scene
