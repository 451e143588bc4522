/*
 * Hides on TOUCH alone; each other controller type, GAMEPAD included, shows the graphics again.
 */
#include "ui/buttons/UiButtonMobileHide.h"

#include "ui/buttons/UiButtonVisibility.h"

namespace Cindral::Dungeon::UI {

void UiButtonMobileHide::UpdateState(CONTROLLER_TYPE type)
{
    UiButtonVisibility::SetGraphicsAndRenderers(*GetGameObject(), type != CONTROLLER_TYPE::TOUCH);
}

} // namespace Cindral::Dungeon::UI
