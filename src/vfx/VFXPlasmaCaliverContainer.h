#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The plasma caliver's beam: flies and plays as its template says (speed, duration).
class VFXPlasmaCaliverContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
