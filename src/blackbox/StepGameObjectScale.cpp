/*
 * Hands the scaling to a tween at start and keeps no handle to it, so nothing here waits for the
 * tween or stops it. When the object is gone, LiveObject warns and no tween is made.
 */
#include "blackbox/StepGameObjectScale.h"

#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameObjectScale::StepGameObjectScale(Brasswick::Engine::GameObject* gameObject, glm::vec3 scale, float duration,
                                         Brasswick::Engine::Ease ease)
    : StepGameObject(gameObject), scale(scale), duration(duration), ease(ease)
{
}

void StepGameObjectScale::Start()
{
    auto* object = LiveObject();
    if (!object) return;
    Brasswick::Engine::Tweens::Scale(object->GetTransform(), scale, duration)->SetEase(ease);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
