#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The plasma culverin's beam: flies and plays as its template says (speed, duration).
class VFXPlasmaCulverinContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
