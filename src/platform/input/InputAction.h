#pragma once

#include "platform/input/KeyCode.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {

// One action of the input map (content/input/actions.json) and its bindings per device.
struct InputAction {
    enum class Type { Button, Axis };

    int id = 0;
    std::string name;
    Type type = Type::Button;
    // Buttons: any of these keys. Axes: keys that push the axis to +1 and to -1.
    std::vector<KeyCode> keys;
    std::vector<KeyCode> negativeKeys;
    // Mouse buttons 0..2 (buttons only).
    std::vector<int> mouseButtons;
    // A GamepadButton (buttons) or GamepadAxis (axes) value; -1 when unbound.
    int gamepad = -1;
    // The content's keyboard binding, for going back to it.
    std::vector<KeyCode> defaultKeys;
};

} // namespace Brasswick::Engine
