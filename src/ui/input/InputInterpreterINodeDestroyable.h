#pragma once

#include "ui/input/InputInterpreterComponent.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::UI {

// The pointing at and picking of what can be hit (units, breakable objects) under the pointer
// or the gamepad cursor, through the context's mouse interpreter as for every world pick.
class InputInterpreterINodeDestroyable : public InputInterpreterComponent<Entities::INodeDestroyable> {};

} // namespace Cindral::Dungeon::UI
