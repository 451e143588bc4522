/*
 * Switches the highlight's object on and off; isShown must change together with it, because a call
 * that finds the state already reached does nothing.
 */
#include "ui/hud/HUDGridElement.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void HUDGridElement::Show()
{
    if (isShown) return;
    GetGameObject()->SetActive(true);
    isShown = true;
}

void HUDGridElement::Hide()
{
    if (!isShown) return;
    GetGameObject()->SetActive(false);
    isShown = false;
}

} // namespace Cindral::Dungeon::UI
