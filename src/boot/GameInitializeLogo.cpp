/*
 * Plays the logo phase as two chained coroutines: Begin shows the container, waits out the
 * duration and yields to End, which fades the container, calls the stored callback and deactivates
 * the object. Initialize has to run before Begin, since it fills the references both use. Skip
 * stops the running chain and starts End afresh, so the callback is reached either way.
 */
#include "boot/GameInitializeLogo.h"

#include "boot/GameInitializeParts.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/WaitForTween.h"
#include "platform/ui/CanvasGroup.h"

#include <cmath>

namespace Cindral::Boot {

using namespace Brasswick::Engine;

GameInitializeLogo::GameInitializeLogo() = default;
GameInitializeLogo::~GameInitializeLogo() = default;

void GameInitializeLogo::LoadFields(const FieldReader& fields)
{
    containerPath = fields.GetString("container", containerPath);
    skipPath = fields.GetString("skip", skipPath);
    const float seconds = fields.GetFloat("duration", duration);
    // The finite test is needed for NaN, which would pass the range check: NaN < 0 and NaN > 60
    // are both false.
    if (!std::isfinite(seconds) || seconds < 0.0f || seconds > 60.0f) {
        fields.Fail("duration", "must be 0 to 60 seconds");
    }
    duration = seconds;
}

void GameInitializeLogo::Initialize()
{
    container = GameInitializeParts::Find<CanvasGroup>(*this, "container", containerPath);
    skip = GameInitializeParts::Find<CanvasGroup>(*this, "skip", skipPath);
    if (CanvasGroup* group = container.Get()) group->GetGameObject()->SetActive(false);
    if (CanvasGroup* group = skip.Get()) group->SetAlpha(0.0f);
}

Routine GameInitializeLogo::Begin(std::function<void()> callback)
{
    onEnd = std::move(callback);
    isStarted = true;
    if (CanvasGroup* group = container.Get()) group->GetGameObject()->SetActive(true);
    if (CanvasGroup* group = skip.Get()) group->SetAlpha(1.0f);
    co_yield WaitForSeconds(duration);
    co_yield End();
}

Routine GameInitializeLogo::End()
{
    // Cleared before the fade, so that a tap during it cannot make Update call Skip and start End
    // again.
    isStarted = false;
    if (CanvasGroup* group = container.Get()) {
        fade = Tweens::To<float>([group] { return group->Alpha(); }, [group](const float& value) { group->SetAlpha(value); },
                                 0.0f, kFadeDuration);
        fade->SetTarget(group);
        co_yield WaitForTween(fade);
    }
    if (onEnd) {
        // Taken first: the callback may start the next phase, which must not find it again.
        const std::function<void()> callback = std::move(onEnd);
        onEnd = nullptr;
        callback();
    }
    if (CanvasGroup* group = container.Get()) group->GetGameObject()->SetActive(false);
}

void GameInitializeLogo::Skip()
{
    // Begin must be stopped first; otherwise it would wake after its wait and run End a second
    // time.
    StopAllRoutines();
    StartRoutine(End());
}

void GameInitializeLogo::Update()
{
    if (isStarted && allowSkip && GameInitializeParts::TapDown()) Skip();
}

void GameInitializeLogo::OnDestroy()
{
    // The tween's functions hold a raw pointer to the canvas group, so it must not go on running
    // after this component.
    if (fade) fade->Kill();
}

} // namespace Cindral::Boot
