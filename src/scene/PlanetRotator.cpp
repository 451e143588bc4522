/*
 * Drives the spin with an endless tween instead of a per-frame update: OnEnable restores the
 * angles saved in Awake and starts the tween, and OnDisable kills it.
 */
#include "scene/PlanetRotator.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

void PlanetRotator::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    rotationAxis = fields.GetVec3("rotationAxis", rotationAxis);
    speed = fields.GetFloat("speed", speed);
    idle = !DecorationFields::WarnUnlessPositive(fields, "speed", speed);
}

void PlanetRotator::Awake() { startEulerAngle = GetTransform()->LocalEulerAngles(); }

void PlanetRotator::OnEnable()
{
    // Without this reset, each enable would start from wherever the killed tween had left the
    // object.
    GetTransform()->SetLocalEulerAngles(startEulerAngle);
    if (!idle && speed > 0.0f) Spin(*GetTransform(), rotationAxis, speed);
}

void PlanetRotator::Spin(Brasswick::Engine::Transform& transform, glm::vec3 axis, float speed)
{
    // Speed-based, so the third argument is a rate and not a duration: 360 degrees at speed 90
    // takes 4 s per loop. Restart jumps back to the loop's start, which is invisible only when the
    // axis makes whole turns.
    Brasswick::Engine::Tweens::RotateBy(transform, axis, speed, true)
        ->SetSpeedBased()
        .SetLoops(-1, Brasswick::Engine::LoopType::Restart);
}

void PlanetRotator::OnDisable() { Brasswick::Engine::Tweens::KillByTarget(GetTransform()); }

} // namespace Cindral::Scene
