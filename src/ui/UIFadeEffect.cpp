/*
 * Fades a component's graphics by tweening their alpha, to 1 for in and to 0 for out. LoadFields
 * stores the paths, Awake turns them into references, and Start runs the configured fade when
 * asked to. Both directions go through Fade, which starts one tween per live target and gives each
 * the same completion handler. The coroutine forms wait on a flag that this handler sets through
 * the callback.
 */
#include "ui/UIFadeEffect.h"

#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIFields.h"
#include "platform/scene/ChildPath.h"

#include <memory>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIFadeEffect::LoadFields(const FieldReader& fields)
{
    targetPaths = fields.GetStringList("targets");
    fadeDuration = fields.GetFloat("fadeDuration", fadeDuration);
    onFadeOutEnd.Persistent().Load(fields, "onFadeOutEnd");
    onFadeInEnd.Persistent().Load(fields, "onFadeInEnd");
    fadeOnAwake = fields.GetBool("fadeOnAwake", fadeOnAwake);
    // The position of a name in the list is its TYPE value, IN 0 and OUT 1, so the list must keep
    // the enum's order.
    fadeType = static_cast<TYPE>(UIFields::Enum(fields, "fadeType", {"IN", "OUT"}, static_cast<int>(fadeType)));
}

void UIFadeEffect::CheckFieldPaths(const FieldReader& fields) const
{
    for (const std::string& path : targetPaths) {
        Brasswick::Engine::ChildPath::Check<Graphic>(fields, *GetGameObject(), "targets", path, "graphic");
    }
}

void UIFadeEffect::Awake()
{
    for (const std::string& path : targetPaths) {
        if (Graphic* graphic = Brasswick::Engine::ChildPath::Find<Graphic>(*GetGameObject(), path)) targets.emplace_back(graphic);
    }
}

void UIFadeEffect::Start()
{
    if (!fadeOnAwake) return;
    if (fadeType == TYPE::OUT) FadeOut();
    else FadeIn();
}

void UIFadeEffect::FadeIn(Callback callback) { Fade(1.0f, onFadeInEnd, std::move(callback)); }

void UIFadeEffect::FadeOut(Callback callback) { Fade(0.0f, onFadeOutEnd, std::move(callback)); }

void UIFadeEffect::Fade(float alpha, CallbackList<>& ended, Callback callback)
{
    // The tweens can outlast this component, and ended is a reference to one of its members, so
    // the handler tests self before using it. The callback is the handler's own copy and runs
    // either way.
    const ObjectRef<UIFadeEffect> self(this);
    auto finish = [self, &ended, callback] {
        // The list belongs to this component: skipped once it is gone.
        if (self) ended.Invoke();
        if (callback) callback();
    };
    bool any = false;
    for (const ObjectRef<Graphic>& ref : targets) {
        Graphic* graphic = ref.Get();
        if (!graphic) continue;
        any = true;
        // An earlier fade of this graphic is dropped first, or two tweens would write its alpha at
        // once. The new one starts from the current alpha, so a fade reversed at 0.4 goes on from
        // 0.4.
        Tweens::KillByTarget(graphic);
        Tweens::To<float>([graphic] { return graphic->Alpha(); }, [graphic](const float& value) { graphic->SetAlpha(value); },
                          alpha, fadeDuration)
            ->SetTarget(graphic)
            .OnComplete(finish);
    }
    // Nothing to fade: the sequence that waits for it must still go on.
    if (!any) finish();
}

Routine UIFadeEffect::CoroutineFadeIn()
{
    // Shared, since the handlers of other targets may still write the flag after the first one has
    // ended this routine.
    auto done = std::make_shared<bool>(false);
    FadeIn([done] { *done = true; });
    while (!*done) co_yield nullptr;
}

Routine UIFadeEffect::CoroutineFadeOut()
{
    auto done = std::make_shared<bool>(false);
    FadeOut([done] { *done = true; });
    while (!*done) co_yield nullptr;
}

void UIFadeEffect::InitFade()
{
    for (const ObjectRef<Graphic>& ref : targets) {
        if (Graphic* graphic = ref.Get()) graphic->SetAlpha(0.0f);
    }
}

} // namespace Cindral::Dungeon::UI
