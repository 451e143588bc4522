/*
 * Runs one turn and waits for it: Start either sets the angles outright or launches a tween whose
 * callbacks raise a shared flag, and Update polls that flag each time until it is set.
 */
#include "timelines/StepGameObjectRotate.h"

#include "blackbox/StepWarnings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "timelines/TweenConfig.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameObjectRotate::StepGameObjectRotate(Brasswick::Engine::GameObject* gameObject, glm::vec3 eulerAngles,
                                           float degreesPerSeconds, Brasswick::Engine::Ease easing,
                                           Brasswick::Engine::RotateMode rotateMode)
    : StepItem(gameObject), eulerAngles(eulerAngles), degreesPerSeconds(degreesPerSeconds), easing(easing),
      rotateMode(rotateMode)
{
}

StepGameObjectRotate& StepGameObjectRotate::SetLocal(bool value)
{
    isLocal = value;
    return *this;
}

void StepGameObjectRotate::Start()
{
    Brasswick::Engine::GameObject* object = item.Get();
    if (!object) {
        StepWarnings::Missing(*this, "scene object");
        *isCompleted = true;
        return;
    }
    Brasswick::Engine::Transform& transform = object->GetTransform();
    // A speed of zero or less could not carry a speed-based turn to its end, so the angles are set
    // now and the flag is raised for Update.
    if (degreesPerSeconds <= 0.0f) {
        if (isLocal) {
            transform.SetLocalEulerAngles(eulerAngles);
        } else {
            transform.SetEulerAngles(eulerAngles);
        }
        *isCompleted = true;
        return;
    }
    Brasswick::Engine::Tweens::KillById(Timelines::TweenConfig::IdFor(*object, Timelines::TweenConfig::ID::TWEEN_LOOK_AT));
    auto tween = Brasswick::Engine::Tweens::Rotate(transform, eulerAngles, degreesPerSeconds, rotateMode, isLocal);
    // Speed-based makes the value given to Rotate a speed and not a duration: 90 degrees at 45
    // takes 2 seconds.
    tween->SetSpeedBased().SetEase(easing);
    tween->OnComplete([state = isCompleted] { *state = true; });
    // Needed beside OnComplete: a turn killed before its end would otherwise leave the step
    // waiting for good.
    tween->OnKill([state = isCompleted] { *state = true; });
}

bool StepGameObjectRotate::Update(float)
{
    // An object destroyed mid-turn takes its tween with it silently.
    if (!item) *isCompleted = true;
    return *isCompleted;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
