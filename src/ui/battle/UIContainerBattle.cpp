/*
 * Shows and hides the battle's screens through its object's own active flag, so IsShown stays true
 * under an inactive parent.
 */
#include "ui/battle/UIContainerBattle.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UIContainerBattle::Initialize()
{
    Hide();
}

void UIContainerBattle::Show()
{
    GetGameObject()->SetActive(true);
}

void UIContainerBattle::Hide()
{
    GetGameObject()->SetActive(false);
}

bool UIContainerBattle::IsShown() const
{
    return GetGameObject()->ActiveSelf();
}

} // namespace Cindral::Dungeon::UI
