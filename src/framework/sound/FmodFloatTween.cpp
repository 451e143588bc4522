/*
 * Ties a tween to a caller's float: each update writes the field first and then calls apply, which
 * can read the new value there.
 */
#include "framework/sound/FmodFloatTween.h"

#include "platform/tweens/Tweens.h"

namespace Brasswick::Sound {

std::shared_ptr<Engine::Tween> FmodFloatTween::To(float& field, std::function<void()> apply, float end, float duration)
{
    return Engine::Tweens::To<float>(
        [&field] { return field; },
        [&field, apply = std::move(apply)](const float& tweened) {
            field = tweened;
            apply();
        },
        end, duration);
}

} // namespace Brasswick::Sound
