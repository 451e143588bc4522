/*
 * Turns the state of the mouse, keyboard, pads and action map into the UI's pointer, navigation
 * and text input. Most answers are read straight from the input system when asked; the stick move
 * alone is worked out in BeginFrame and kept, so BeginFrame must run once per frame before
 * MoveAxis is read.
 */
#include "platform/input/DeviceUIInput.h"

#include "platform/input/InputSystem.h"

#include <cmath>

namespace Brasswick::Engine {

glm::vec2 DeviceUIInput::PointerPosition() const { return input->GetMouse().Position(); }
bool DeviceUIInput::ButtonDown(int button) const { return input->GetMouse().GetButtonDown(button); }
bool DeviceUIInput::ButtonHeld(int button) const { return input->GetMouse().GetButton(button); }
bool DeviceUIInput::ButtonUp(int button) const { return input->GetMouse().GetButtonUp(button); }
glm::vec2 DeviceUIInput::ScrollDelta() const { return {0.0f, input->GetMouse().WheelDelta()}; }

void DeviceUIInput::BeginFrame()
{
    glm::vec2 direction{0.0f};
    const Gamepads& pads = input->GetGamepads();
    for (std::size_t i = 0; i < pads.Listed(); ++i) {
        const glm::vec2 stick{pads.At(i).GetAxis(GamepadAxis::LeftX), pads.At(i).GetAxis(GamepadAxis::LeftY)};
        // GetAxis has already taken out the dead zone, so 0.5 here is about 0.6 of raw travel. A
        // pad at rest is passed over, and the first one pushed decides.
        if (std::abs(stick.x) < kStickMove && std::abs(stick.y) < kStickMove) continue;
        // The larger component wins and a tie goes to x, so a stick never gives a diagonal: (0.6,
        // -0.8) becomes (0, -1).
        if (std::abs(stick.x) >= std::abs(stick.y)) direction = {stick.x > 0.0f ? 1.0f : -1.0f, 0.0f};
        else direction = {0.0f, stick.y > 0.0f ? 1.0f : -1.0f};
        break;
    }
    // Compared before stickDirection is overwritten, or no push would ever count as new. Swinging
    // from right to up without passing the centre moves again.
    stickMove = direction != stickDirection ? direction : glm::vec2(0.0f);
    stickDirection = direction;
}

// Presses add up: opposite ones cancel, and an arrow and a d-pad pressed the same way in one frame
// give 2, not 1.
glm::vec2 DeviceUIInput::MoveAxis() const
{
    const Keyboard& keys = input->GetKeyboard();
    glm::vec2 move{0.0f};
    if (keys.GetKeyDown(KeyCode::LeftArrow)) move.x -= 1.0f;
    if (keys.GetKeyDown(KeyCode::RightArrow)) move.x += 1.0f;
    if (keys.GetKeyDown(KeyCode::UpArrow)) move.y += 1.0f;
    if (keys.GetKeyDown(KeyCode::DownArrow)) move.y -= 1.0f;
    const Gamepads& pads = input->GetGamepads();
    for (std::size_t i = 0; i < pads.Listed(); ++i) {
        const Gamepad& pad = pads.At(i);
        if (pad.GetButtonDown(GamepadButton::DpadLeft)) move.x -= 1.0f;
        if (pad.GetButtonDown(GamepadButton::DpadRight)) move.x += 1.0f;
        if (pad.GetButtonDown(GamepadButton::DpadUp)) move.y += 1.0f;
        if (pad.GetButtonDown(GamepadButton::DpadDown)) move.y -= 1.0f;
    }
    if (move == glm::vec2(0.0f)) move = stickMove;
    return move;
}

// ActionId gives -1 for a name the map lacks, which reads here as not pressed.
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
