/*
 * Answers a gamepad click by pressing the button on the same object, which raises its press events
 * even when it is DISABLE or latched, since TriggerPress checks neither.
 */
#include "ui/buttons/UIStateButtonPressedGamepad.h"

#include "ui/buttons/UIStateButton.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

UIStateButton* UIStateButtonPressedGamepad::Button()
{
    return button.OnOwnObject(*this, "UIStateButtonPressedGamepad", "state button");
}

void UIStateButtonPressedGamepad::OnPointerClick(Brasswick::Engine::PointerEventData&)
{
    UIStateButton* found = Button();
    if (found && ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::GAMEPAD) found->TriggerPress();
}

} // namespace Cindral::Dungeon::UI
