#pragma once

#include "framework/input/InputProvider.h"

namespace Cindral::Dungeon::UI {

// Keyboard, mouse and gamepad to raw input codes; the devices come with the input work.
class InputProviderComputer : public Brasswick::Input::InputProvider {};

} // namespace Cindral::Dungeon::UI
