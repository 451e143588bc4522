#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Pyrelance's hit on a target: flies and plays as its template says (speed, duration).
class VFXPyrelanceHitContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
