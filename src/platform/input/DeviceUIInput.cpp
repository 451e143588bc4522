#include "platform/input/DeviceUIInput.h"

#include "platform/input/InputSystem.h"

namespace Brasswick::Engine {

glm::vec2 DeviceUIInput::PointerPosition() const { return input->GetMouse().Position(); }
bool DeviceUIInput::ButtonDown(int button) const { return input->GetMouse().GetButtonDown(button); }
bool DeviceUIInput::ButtonHeld(int button) const { return input->GetMouse().GetButton(button); }
bool DeviceUIInput::ButtonUp(int button) const { return input->GetMouse().GetButtonUp(button); }
glm::vec2 DeviceUIInput::ScrollDelta() const { return {0.0f, input->GetMouse().WheelDelta()}; }

glm::vec2 DeviceUIInput::MoveAxis() const
{
    const Keyboard& keys = input->GetKeyboard();
    glm::vec2 move{0.0f};
    if (keys.GetKeyDown(KeyCode::LeftArrow)) move.x -= 1.0f;
    if (keys.GetKeyDown(KeyCode::RightArrow)) move.x += 1.0f;
    if (keys.GetKeyDown(KeyCode::UpArrow)) move.y += 1.0f;
    if (keys.GetKeyDown(KeyCode::DownArrow)) move.y -= 1.0f;
    return move;
}

bool DeviceUIInput::ActionDown(const char* name) const
{
    const InputMapping& mapping = input->Mapping();
    const int id = mapping.ActionId(name);
    return id >= 0 && mapping.GetButtonDown(id);
}

bool DeviceUIInput::SubmitDown() const { return ActionDown("SUBMIT"); }
bool DeviceUIInput::CancelDown() const { return ActionDown("CANCEL"); }
std::string_view DeviceUIInput::TypedText() const { return input->GetKeyboard().Text(); }

int DeviceUIInput::Backspaces() const
{
    return input->GetKeyboard().GetKeyDown(KeyCode::Backspace) ? 1 : 0;
}

} // namespace Brasswick::Engine
