/*
 * Brings in one log entry with two independent tweens, an endless blink on its label and a short
 * slide of the entry. Only the slide feeds the returned wait, so the caller goes on while the
 * label keeps blinking.
 */
#include "scene/intro/WarpLogSlide.h"

#include "platform/routines/WaitWhile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/LoopType.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Label.h"

#include <memory>

namespace Cindral::Scene {

using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Tweens;

Brasswick::Engine::WaitWhile WarpLogSlide::Start(Brasswick::Engine::Transform& entry)
{
    Brasswick::Engine::GameObject* object = entry.GetGameObject();
    // Must be read before the entry is moved to the origin, or the slide would have no place to
    // return to.
    const glm::vec3 place = entry.LocalPosition();
    entry.SetLocalPosition(glm::vec3(0.0f));
    if (auto* label = object->GetComponentInChildren<Brasswick::Engine::Label>(true)) {
        label->SetColor(Brasswick::Engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
        // Alpha swings between 1 and 0.5, 0.25 s each way, so a full blink takes 0.5 s. The loop
        // has no end of its own, hence the checked reference in its getter and setter.
        const ObjectRef<Brasswick::Engine::Label> blinking(label);
        Tweens::To<float>([blinking] { return blinking ? blinking->Alpha() : 0.0f; },
                          [blinking](const float& alpha) {
                              if (blinking) blinking->SetAlpha(alpha);
                          },
                          0.5f, 0.25f)
            ->SetLoops(-1, Brasswick::Engine::LoopType::Yoyo)
            .SetTarget(label);
    }
    auto done = std::make_shared<bool>(false);
    // The flag is set on kill, so a slide cut short releases the waiting routine as well.
    Tweens::Move(entry, place, 0.25f, true)->SetTarget(&entry).OnKill([done] { *done = true; });
    return Brasswick::Engine::WaitWhile([done] { return !*done; });
}

} // namespace Cindral::Scene
