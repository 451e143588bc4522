#pragma once

#include "ui/input/InputInterpreterComponent.h"

namespace Cindral::Dungeon::Entities {
class INodeOrbdroneFollowable;
}

namespace Cindral::Dungeon::UI {

// The pointing at and picking of what a drone can follow, under the pointer or the gamepad
// cursor; the drone's aim restricts it to its candidates.
class InputInterpreterINodeOrbdroneFollowable : public InputInterpreterComponent<Entities::INodeOrbdroneFollowable> {};

} // namespace Cindral::Dungeon::UI
