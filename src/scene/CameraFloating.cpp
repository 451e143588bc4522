/*
 * Keeps a camera drifting through a chain of tweens, each of which starts the next on completion.
 * Enabling begins the chain and disabling kills it, so at most one chain started by OnEnable runs
 * at a time.
 */
#include "scene/CameraFloating.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

void CameraFloating::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    speed = fields.GetFloat("speed", speed);
    wait = fields.GetFloat("wait", wait);
    distanceCoef = fields.GetFloat("distanceCoef", distanceCoef);
    axes = fields.GetVec3("axes", axes);
    idle = !DecorationFields::WarnUnlessPositive(fields, "speed", speed);
}

void CameraFloating::OnEnable()
{
    // The speed is checked again because it is a public field that can change after loading.
    if (!idle && speed > 0.0f) Move();
}

void CameraFloating::OnDisable() { Brasswick::Engine::Tweens::KillByTarget(GetTransform()); }

void CameraFloating::Move()
{
    glm::vec3 target = axes * distanceCoef;
    // The sign of local x tells which corner is nearer. With the defaults, a camera at the origin
    // goes to 1.5 on each axis, then to -1.5.
    if (GetTransform()->LocalPosition().x > 0.0f) target = -target;
    Brasswick::Engine::Tweens::Move(*GetTransform(), target, speed, true)
        ->SetEase(Brasswick::Engine::Ease::Linear)
        .SetSpeedBased()
        .SetDelay(wait)
        .OnComplete([this] { Move(); });
}

} // namespace Cindral::Scene
