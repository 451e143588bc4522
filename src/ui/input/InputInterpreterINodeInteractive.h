#pragma once

#include "ui/input/InputInterpreterComponent.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::UI {

// The pointing at and picking of interactive objects under the pointer or the gamepad cursor,
// found by a ray of the main camera through the context's mouse interpreter.
class InputInterpreterINodeInteractive : public InputInterpreterComponent<Entities::INodeInteractive> {};

} // namespace Cindral::Dungeon::UI
