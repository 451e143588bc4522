#pragma once

#include "platform/input/KeyCode.h"

#include <string_view>
#include <vector>

namespace Brasswick::Engine {

// Names and order of the key codes. Names are the enumeration's spelling ("Alpha1",
// "Backspace", "A", "Mouse0", "JoystickButton3").
class KeyCodeTable {
public:
    // Every code above None fits under this.
    static constexpr int kLimit = 512;

    // "" for a value that is not a code.
    static std::string_view Name(KeyCode code);
    // None for an unknown name; also accepts the lower-case letter ("w") and the number.
    static KeyCode Parse(std::string_view name);
    static bool IsCode(int value);
    // Every code but None, in ascending order of value.
    static const std::vector<KeyCode>& All();
};

} // namespace Brasswick::Engine
