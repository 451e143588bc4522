#pragma once

#include "framework/input/InputConfig.h"

namespace Cindral::Dungeon::UI {

// The mission's input configuration; its contexts come with the mission input work.
class InputConfigCindral : public Brasswick::Input::InputConfig {};

} // namespace Cindral::Dungeon::UI
