#pragma once

namespace Brasswick::Engine {

// Pad buttons by position, in the game-controller order (South is the bottom face button).
// The triggers also read as buttons, pressed past half travel.
enum class GamepadButton : int {
    South, East, West, North, Back, Guide, Start, LeftStick, RightStick,
    LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftTrigger, RightTrigger,
    Count
};

} // namespace Brasswick::Engine
