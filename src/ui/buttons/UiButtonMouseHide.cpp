/*
 * Shows on GAMEPAD alone; each other controller type, TOUCH included, hides the graphics and
 * renderers.
 */
#include "ui/buttons/UiButtonMouseHide.h"

#include "ui/buttons/UiButtonVisibility.h"

namespace Cindral::Dungeon::UI {

void UiButtonMouseHide::UpdateState(CONTROLLER_TYPE type)
{
    UiButtonVisibility::SetGraphicsAndRenderers(*GetGameObject(), type == CONTROLLER_TYPE::GAMEPAD);
}

} // namespace Cindral::Dungeon::UI
