/*
 * Plays a warning sound and activates the object on show, and deactivates it on hide and at
 * initialization.
 */
#include "ui/battle/UIBgVessant.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UIBgVessant::Initialize()
{
    Hide();
}

void UIBgVessant::Show()
{
    // Each call plays the sound, even when the object is already active.
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), SOUND_WARNING);
    GetGameObject()->SetActive(true);
}

void UIBgVessant::Hide()
{
    GetGameObject()->SetActive(false);
}

bool UIBgVessant::IsShown() const
{
    return GetGameObject()->ActiveSelf();
}

} // namespace Cindral::Dungeon::UI
