/*
 * Keeps a light's intensity moving by chaining tweens, each one's completion calling Pulse for the
 * next. Start reads the resting intensity from the light and begins the chain; later enables begin
 * it again, and disabling kills the running tween. The light pointer doubles as the tween's tag,
 * which is how the kill finds it.
 */
#include "scene/LightIntensity.h"

#include "platform/core/PresentationRandom.h"
#include "platform/render/Light.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

using Random = Brasswick::Engine::PresentationRandom;

void LightIntensity::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    lightIntensityDefault = fields.GetFloat("lightIntensityDefault", lightIntensityDefault);
    lightIntensityMax = fields.GetFloat("lightIntensityMax", lightIntensityMax);
    lightSpeedMinMax = DecorationFields::Vec2(fields, "lightSpeedMinMax", lightSpeedMinMax);
}

void LightIntensity::Awake()
{
    light = GetGameObject()->GetComponent<Brasswick::Engine::Light>();
    if (!light) DecorationFields::WarnMissing(*GetGameObject(), "LightIntensity", "light");
}

void LightIntensity::Start()
{
    // The light's own intensity replaces the loaded lightIntensityDefault; the field's value stays
    // only when there is no light.
    if (light) lightIntensityDefault = light->intensity;
    // The first enable comes before Start: its pulse waits for the default to be known.
    if (!started) {
        started = true;
        Pulse();
    }
}

void LightIntensity::OnEnable()
{
    // Enables after the first go straight on; the first one pulses from Start.
    if (started) Pulse();
}

void LightIntensity::OnDisable()
{
    // This kills by target, so it reaches whatever else is tagged with the same light.
    if (light) Brasswick::Engine::Tweens::KillByTarget(light);
}

void LightIntensity::Pulse()
{
    // Completion callbacks arrive here too, so this test ends the chain on an inactive component;
    // OnEnable begins a new one.
    if (!light || !IsActiveAndEnabled()) return;
    // The draw gives 0 or 1. Drawing the intensity the light already has makes the pulse a pause
    // of that duration.
    const float target = Random::Range(0, 2) == 0 ? lightIntensityDefault : lightIntensityMax;
    const float duration = Random::Range(lightSpeedMinMax.x, lightSpeedMinMax.y);
    Brasswick::Engine::Light* own = light;
    Brasswick::Engine::Tweens::To<float>([own] { return own->intensity; },
                                         [own](const float& value) { own->intensity = value; }, target, duration)
        ->SetTarget(own)
        .OnComplete([this] { Pulse(); });
}

} // namespace Cindral::Scene
