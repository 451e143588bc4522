/*
 * Builds an alpha tween whose getter and setter reach the canvas group through an ObjectRef, so a
 * tween that outlives the group reads 0 and writes nothing.
 */
#include "hub/UIStarholdFade.h"

#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Cindral::Hub {

std::shared_ptr<Brasswick::Engine::Tween> FadeCanvasGroup(Brasswick::Engine::CanvasGroup& group, float end,
                                                          float duration)
{
    using Brasswick::Engine::CanvasGroup;
    Brasswick::Engine::ObjectRef<CanvasGroup> target(&group);
    auto tween = Brasswick::Engine::Tweens::To<float>([target] { return target ? target->Alpha() : 0.0f; },
                                                      [target](const float& value) {
                                                          if (CanvasGroup* alive = target.Get()) alive->SetAlpha(value);
                                                      },
                                                      end, duration);
    // The tween itself holds just the two lambdas; without a target, KillByTarget on the group
    // would not find it.
    tween->SetTarget(&group);
    return tween;
}

} // namespace Cindral::Hub
