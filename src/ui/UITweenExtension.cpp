/*
 * Builds tweens that write to a UI element as they run and returns them, so the caller can chain a
 * completion callback. Each registers the element as its target, which is how Tweens::KillByTarget
 * finds it.
 */
#include "ui/UITweenExtension.h"

#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

#include <string>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

std::shared_ptr<Tween> UITweenExtension::DOCount(Label& label, int start, int end, float duration, Ease ease)
{
    Label* shown = &label;
    auto tween = Tweens::Counter(start, end, duration, [shown](int value) { shown->SetText(std::to_string(value)); });
    tween->SetTarget(shown).SetEase(ease);
    return tween;
}

std::shared_ptr<Tween> UITweenExtension::DOFade(Graphic& graphic, float alpha, float duration)
{
    // Both lambdas run after this call has returned; once the graphic is gone, the getter gives 0
    // and the setter writes nothing.
    const ObjectRef<Graphic> target(&graphic);
    auto tween = Tweens::To<float>([target] { return target.Get() ? target.Get()->Alpha() : 0.0f; },
                                   [target](const float& value) {
                                       if (Graphic* live = target.Get()) live->SetAlpha(value);
                                   },
                                   alpha, duration);
    tween->SetTarget(&graphic);
    return tween;
}

} // namespace Cindral::Dungeon::UI
