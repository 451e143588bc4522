#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

namespace Brasswick::Engine {
class Light;
}

namespace Cindral::Scene {

// A light that pulses at random: from its enable on, each pulse tweens the intensity to its
// starting value or to `lightIntensityMax` (a coin each time) over a random time within
// `lightSpeedMinMax` seconds, then starts the next pulse.
// Fields: lightIntensityMax, lightSpeedMinMax [min, max] (default [1, 3]).
class LightIntensity : public Brasswick::Engine::Component {
public:
    float lightIntensityDefault = 0.0f;
    float lightIntensityMax = 1.0f;
    glm::vec2 lightSpeedMinMax{1.0f, 3.0f};

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // Starts the next tween toward one of the two intensities.
    void Pulse();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Brasswick::Engine::Light* light = nullptr;
    bool started = false;
};

} // namespace Cindral::Scene
