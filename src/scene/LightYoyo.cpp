/*
 * Rotates an object back and forth with one endless tween, made in Start and then paused, resumed
 * and finally killed along with the component's life.
 */
#include "scene/LightYoyo.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

namespace Cindral::Scene {

void LightYoyo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    rotateTo = fields.GetVec3("rotateTo", rotateTo);
    duration = fields.GetFloat("duration", duration);
}

void LightYoyo::Start()
{
    tween = Brasswick::Engine::Tweens::Rotate(*GetTransform(), rotateTo, duration);
    tween->SetEase(Brasswick::Engine::Ease::InOutSine).SetLoops(-1, Brasswick::Engine::LoopType::Yoyo);
}

void LightYoyo::OnEnable()
{
    // The first enable comes before Start, when there is no tween yet, hence the test.
    if (tween) tween->Play();
}

void LightYoyo::OnDisable()
{
    if (tween) tween->Pause();
}

void LightYoyo::OnDestroy()
{
    // An endless yoyo doesn't finish by itself, so it has to be killed with its owner.
    if (tween) tween->Kill();
}

} // namespace Cindral::Scene
