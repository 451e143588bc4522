#pragma once

namespace Brasswick::Engine {

// The device the player used last. The keyboard counts as the mouse (the desktop pair).
enum class InputDeviceKind { Mouse, Gamepad, Touch };

} // namespace Brasswick::Engine
