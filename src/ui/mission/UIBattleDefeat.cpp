/*
 * Toggles the panel's own game object; IsShown asks for the hierarchy, so an inactive parent also
 * makes it false.
 */
#include "ui/mission/UIBattleDefeat.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UIBattleDefeat::Show()
{
    GetGameObject()->SetActive(true);
}

void UIBattleDefeat::Hide()
{
    GetGameObject()->SetActive(false);
}

bool UIBattleDefeat::IsShown() const
{
    return GetGameObject()->ActiveInHierarchy();
}

} // namespace Cindral::Dungeon::UI
