/*
 * Scales a light's intensity each frame by a wave of the time since startup. Because the phase
 * comes from that shared clock, lights using it breathe in step, and InvertFactor gives other
 * components the matching opposite phase.
 */
#include "scene/LightVariation.h"

#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Scene {

namespace {

// Doubling the sine before clamping flattens its peaks: the wave holds at 1 or -1 while the sine
// is beyond 0.5 either way. A cycle takes 4 pi, about 12.6 seconds.
float Wave(double t) { return std::clamp(2.0f * static_cast<float>(std::sin(0.5 * t)), -1.0f, 1.0f); }

} // namespace

// A wave of 1 gives 3 and a wave of 0 gives 1.5; below -1/3 the lower clamp holds 1, so the light
// doesn't dim under its base.
float LightVariation::Factor(double t) { return std::clamp((Wave(t) + 1.0f) * 0.5f * 3.0f, 1.0f, 5.0f); }

float LightVariation::InvertFactor(double t) { return 1.0f - (Wave(t) + 1.0f) * 0.5f; }

void LightVariation::Start()
{
    light = GetGameObject()->GetComponent<Brasswick::Engine::Light>();
    if (light) {
        lightBaseIntensity = light->intensity;
    } else {
        DecorationFields::WarnMissing(*GetGameObject(), "LightVariation", "light");
    }
}

void LightVariation::Update()
{
    // Multiplies the stored base, not the current intensity, which would compound from frame to
    // frame.
    if (light) light->intensity = lightBaseIntensity * Factor(Brasswick::Engine::Time::TimeSinceStartup());
}

} // namespace Cindral::Scene
