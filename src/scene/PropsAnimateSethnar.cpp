/*
 * Chains one tween after another: RandomY starts a there-and-back move whose completion calls
 * RandomY again. Enable and disable only resume or pause the current tween, which is null until
 * Start has run.
 */
#include "scene/PropsAnimateSethnar.h"

#include "platform/core/PresentationRandom.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

namespace Cindral::Scene {

using Random = Brasswick::Engine::PresentationRandom;

void PropsAnimateSethnar::Start()
{
    originY = GetTransform()->LocalPosition().y;
    RandomY();
}

void PropsAnimateSethnar::RandomY()
{
    if (tween) tween->Kill();
    const float offset = Random::Range(-0.5f, 1.0f);
    const float seconds = Random::Range(1.0f, 4.0f);
    // The target is measured from originY, not from the current height, so offsets never add up:
    // from 2, an offset of -0.5 gives 1.5, and the second loop returns to 2.
    tween = Brasswick::Engine::Tweens::MoveAxis(*GetTransform(), 1, originY + offset, seconds, true);
    tween->SetEase(Brasswick::Engine::Ease::InOutSine)
        .SetLoops(2, Brasswick::Engine::LoopType::Yoyo)
        .OnComplete([this] { RandomY(); });
}

void PropsAnimateSethnar::OnEnable()
{
    if (tween) tween->Play();
}

void PropsAnimateSethnar::OnDisable()
{
    if (tween) tween->Pause();
}

void PropsAnimateSethnar::OnDestroy()
{
    // The completion callback captures this, so the tween must not outlive the component.
    if (tween) tween->Kill();
}

} // namespace Cindral::Scene
