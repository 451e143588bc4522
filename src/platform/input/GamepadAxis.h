#pragma once

namespace Brasswick::Engine {

// Sticks read -1..1 with up and right positive; triggers 0..1.
enum class GamepadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

} // namespace Brasswick::Engine
