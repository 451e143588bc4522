/*
 * Switches its whole object: inactive from Initialize, active from Show until the next Hide, with
 * no other state.
 */
#include "ui/mission/UIContainerCommon2.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UIContainerCommon2::Initialize()
{
    GetGameObject()->SetActive(false);
}

void UIContainerCommon2::Show()
{
    GetGameObject()->SetActive(true);
}

void UIContainerCommon2::Hide()
{
    GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::UI
