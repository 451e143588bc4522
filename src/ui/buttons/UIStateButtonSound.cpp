/*
 * Plays one-shot sounds on this effect's own object. The handlers read their paths when they run,
 * so a path changed later is used from the next event on.
 */
#include "ui/buttons/UIStateButtonSound.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::UI {

using Cindral::Scene::FmodExtensions;

void UIStateButtonSound::Pressed()
{
    FmodExtensions::SafePlayOneShot(GetGameObject(), clickEnable);
}

void UIStateButtonSound::DisablePressed()
{
    FmodExtensions::SafePlayOneShot(GetGameObject(), clickDisable);
}

void UIStateButtonSound::Entered(UIStateButton::STATE state)
{
    // The state is the one before the enter changes it, so an idle button passes NORMAL here, not
    // HIGHLIGHT.
    if (state != UIStateButton::STATE::DISABLE) FmodExtensions::SafePlayOneShot(GetGameObject(), rollOver);
}

void UIStateButtonSound::Subscribe(UIStateButton& button)
{
    button.OnPressed.Add({this, &UIStateButtonSound::Pressed});
    // This makes DisabledPressGoesOn find a subscriber, yet the sound leaves the state at DISABLE,
    // so the press still ends there.
    button.OnDisablePressed.Add({this, &UIStateButtonSound::DisablePressed});
    button.OnEnter.Add({this, &UIStateButtonSound::Entered});
}

void UIStateButtonSound::Unsubscribe(UIStateButton& button)
{
    // Each pair must equal the one added, or the button would keep calling a destroyed effect.
    button.OnPressed.Remove({this, &UIStateButtonSound::Pressed});
    button.OnDisablePressed.Remove({this, &UIStateButtonSound::DisablePressed});
    button.OnEnter.Remove({this, &UIStateButtonSound::Entered});
}

void UIStateButtonSound::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    clickEnable = fields.GetString("clickEnable", clickEnable);
    clickDisable = fields.GetString("clickDisable", clickDisable);
    rollOver = fields.GetString("rollOver", rollOver);
}

} // namespace Cindral::Dungeon::UI
