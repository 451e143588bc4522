/*
 * Spins a light's transform and, when asked, swings its colour, both through tweens that run until
 * killed. Awake records the starting angles and colour, and each enable returns to them before
 * starting new tweens. Disabling kills the tweens by target, so repeated enables don't stack them.
 */
#include "scene/LightRotator.h"

#include "platform/render/Light.h"
#include "platform/render/RenderFields.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "scene/DecorationFields.h"
#include "scene/PlanetRotator.h"

namespace Cindral::Scene {

using Brasswick::Engine::Tweens;

void LightRotator::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    rotationAxis = fields.GetVec3("rotationAxis", rotationAxis);
    speed = fields.GetFloat("speed", speed);
    animateColor = fields.GetBool("animateColor", animateColor);
    colorTo = Brasswick::Engine::RenderFields::ReadColor(fields, "colorTo", colorTo);
    // Judged once at load; OnEnable also tests the speed itself, because the member is public and
    // can change later.
    idle = !DecorationFields::WarnUnlessPositive(fields, "speed", speed);
}

void LightRotator::Awake()
{
    startEulerAngle = GetTransform()->LocalEulerAngles();
    light = GetGameObject()->GetComponent<Brasswick::Engine::Light>();
    if (light) {
        colorFrom = light->color;
    } else if (animateColor) {
        DecorationFields::WarnMissing(*GetGameObject(), "LightRotator", "light");
    }
}

void LightRotator::OnEnable()
{
    GetTransform()->SetLocalEulerAngles(startEulerAngle);
    // A speed of 0 must not get past this point, as the colour duration below divides by it.
    if (idle || speed <= 0.0f) return;
    PlanetRotator::Spin(*GetTransform(), rotationAxis, speed);
    if (animateColor && light) {
        Brasswick::Engine::Light* own = light;
        // A disable may have cut the last swing midway; without this reset the yoyo would swing
        // from that leftover colour.
        own->color = colorFrom;
        // One swing lasts a quarter of a full turn: at speed 30 a turn takes 12 seconds and a
        // swing 360 / 120 = 3, so there and back fills half a turn.
        Tweens::To<Brasswick::Engine::Color>([own] { return own->color; },
                                             [own](const Brasswick::Engine::Color& value) { own->color = value; },
                                             colorTo, 360.0f / (speed * 4.0f))
            ->SetLoops(-1, Brasswick::Engine::LoopType::Yoyo)
            .SetTarget(own);
    }
}

void LightRotator::OnDisable()
{
    // The colour tween carries the light as its target, so killing by transform alone would leave
    // it running.
    if (light) Tweens::KillByTarget(light);
    Tweens::KillByTarget(GetTransform());
}

} // namespace Cindral::Scene
