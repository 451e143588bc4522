/*
 * Starts the banner animations. Each function stops the older tween on its part, sets the starting
 * state at once and then tweens to the end state. The hand-written getters and setters hold an
 * ObjectRef, so a part destroyed midway is skipped and not touched.
 */
#include "ui/mission/BannerTweens.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Cindral::Dungeon::UI::BannerTweens {

using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Tweens;

void Fade(Brasswick::Engine::Graphic* graphic, float from, float to, float seconds, float delay)
{
    if (!graphic) return;
    // An older tween left running would overwrite the alpha set next.
    Tweens::KillByTarget(graphic);
    // Applied now and not when the tween begins, so the part already shows `from` during the
    // delay.
    graphic->SetAlpha(from);
    ObjectRef<Brasswick::Engine::Graphic> ref(graphic);
    Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                      [ref](const float& alpha) {
                          if (Brasswick::Engine::Graphic* alive = ref.Get()) alive->SetAlpha(alpha);
                      },
                      to, seconds)
        ->SetDelay(delay)
        .SetTarget(graphic);
}

void GrowLine(Brasswick::Engine::Image* line, float seconds, float delay)
{
    if (!line) return;
    Brasswick::Engine::Transform& transform = line->GetGameObject()->GetTransform();
    // Keyed by the transform, not the image, so a Fade running on the same line is not stopped.
    Tweens::KillByTarget(&transform);
    transform.SetLocalScale({0.0f, 1.0f, 1.0f});
    // Axis 0 is x; y and z stay at 1, so the line keeps its thickness.
    Tweens::ScaleAxis(transform, 0, 1.0f, seconds)->SetDelay(delay);
}

void Rise(Brasswick::Engine::RectTransform* rect, float y, float seconds)
{
    if (!rect) return;
    Tweens::KillByTarget(rect);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    ObjectRef<Brasswick::Engine::RectTransform> ref(rect);
    Tweens::To<float>([ref] { return ref ? ref->AnchoredPosition().y : 0.0f; },
                      [ref](const float& value) {
                          // Writes y alone and reads x afresh, so a sideways move made meanwhile
                          // is kept.
                          if (auto* alive = ref.Get()) alive->SetAnchoredPosition({alive->AnchoredPosition().x, value});
                      },
                      y, seconds)
        ->SetTarget(rect);
}

void FadeOutGroup(Brasswick::Engine::CanvasGroup* group, float seconds, float delay)
{
    if (!group) return;
    Tweens::KillByTarget(group);
    // Makes the group fully visible through the delay, even if an earlier fade had left it at 0.
    group->SetAlpha(1.0f);
    ObjectRef<Brasswick::Engine::CanvasGroup> ref(group);
    Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                      [ref](const float& alpha) {
                          if (auto* alive = ref.Get()) alive->SetAlpha(alpha);
                      },
                      0.0f, seconds)
        ->SetDelay(delay)
        .SetTarget(group);
}

} // namespace Cindral::Dungeon::UI::BannerTweens
