#pragma once

#include "ui/input/InputInterpreterComponent.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::UI {

// The pointing at and picking of cognition sources under the pointer or the gamepad cursor
// (the study of a source), through the context's mouse interpreter as for every world pick.
class InputInterpreterINodeTacticalPointCollectable
    : public InputInterpreterComponent<Entities::INodeTacticalPointCollectable> {};

} // namespace Cindral::Dungeon::UI
