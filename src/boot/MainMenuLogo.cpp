/*
 * Reveals the logo by driving one float of its material. Show resets the float to 0 and starts the
 * Reveal routine, which waits and then starts a tween that reads and writes the value through
 * Transition and SetTransition. The tween is kept in a member so that it can be stopped later.
 */
#include "boot/MainMenuLogo.h"

#include "platform/render/Material.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"

namespace Cindral::Boot {

using namespace Brasswick::Engine;

MainMenuLogo::MainMenuLogo() = default;
MainMenuLogo::~MainMenuLogo() = default;

void MainMenuLogo::LoadFields(const FieldReader& fields)
{
    logoStartTime = fields.GetFloat("logoStartTime", logoStartTime);
}

void MainMenuLogo::Show()
{
    GetGameObject()->SetActive(true);
    // A tween still running from an earlier Show would write over the 0 set next.
    if (reveal) reveal->Kill();
    SetTransition(0.0f);
    StartRoutine(Reveal());
}

Routine MainMenuLogo::Reveal()
{
    co_yield WaitForSeconds(logoStartTime);
    reveal = Tweens::To<float>([this] { return Transition(); }, [this](const float& value) { SetTransition(value); },
                               1.0f, kRevealDuration);
    reveal->SetTarget(this);
}

float MainMenuLogo::Transition() const
{
    const Image* image = GetGameObject()->GetComponent<Image>();
    return image ? image->GetMaterial().GetFloat(TRANSITION) : 0.0f;
}

void MainMenuLogo::SetTransition(float value)
{
    if (Image* image = GetGameObject()->GetComponent<Image>()) image->GetMaterial().SetFloat(TRANSITION, value);
}

void MainMenuLogo::OnDestroy()
{
    // The tween's lambdas capture this, so it must not run on after the component is gone.
    if (reveal) reveal->Kill();
}

} // namespace Cindral::Boot
