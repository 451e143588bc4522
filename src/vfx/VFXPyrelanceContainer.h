#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Pyrelance's beam: flies and plays as its template says (speed, duration).
class VFXPyrelanceContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
