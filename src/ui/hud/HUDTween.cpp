/*
 * Builds a scale tween whose read and write steps look the object up through a weak reference at
 * every call, so the tween can outlive the object without touching freed memory.
 */
#include "ui/hud/HUDTween.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

namespace Cindral::Dungeon::UI {

std::shared_ptr<Brasswick::Engine::Tween> HUDTween::Scale(Brasswick::Engine::GameObject& object, glm::vec3 end, float seconds)
{
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> held(&object);
    auto tween = Brasswick::Engine::Tweens::To<glm::vec3>(
        [held] {
            Brasswick::Engine::GameObject* live = held.Get();
            return live ? live->GetTransform().LocalScale() : glm::vec3(0.0f);
        },
        [held](const glm::vec3& value) {
            if (Brasswick::Engine::GameObject* live = held.Get()) live->GetTransform().SetLocalScale(value);
        },
        end, seconds);
    // The two lambdas are opaque to the tween system, so this target is what lets a kill by
    // transform find the tween.
    tween->SetTarget(&object.GetTransform());
    return tween;
}

} // namespace Cindral::Dungeon::UI
