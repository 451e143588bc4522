/*
 * Hands the entered state's event name, even an empty one, to the one-shot player.
 */
#include "ui/buttons/UiButtonEffectFmod.h"

#include "framework/sound/FmodExtensions.h"

namespace Cindral::Dungeon::UI {

void UiButtonEffectFmod::Begin(Brasswick::UI::UiButton::STATE state)
{
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), GetButtonUpdate(state).eventName);
}

} // namespace Cindral::Dungeon::UI
