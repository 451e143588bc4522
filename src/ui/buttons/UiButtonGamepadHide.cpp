/*
 * Shows the object's graphics and renderers for every device type except GAMEPAD, through the
 * shared visibility helper.
 */
#include "ui/buttons/UiButtonGamepadHide.h"

#include "ui/buttons/UiButtonVisibility.h"

namespace Cindral::Dungeon::UI {

void UiButtonGamepadHide::UpdateState(CONTROLLER_TYPE type)
{
    UiButtonVisibility::SetGraphicsAndRenderers(*GetGameObject(), type != CONTROLLER_TYPE::GAMEPAD);
}

} // namespace Cindral::Dungeon::UI
