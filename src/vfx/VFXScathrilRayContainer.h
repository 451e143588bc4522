#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Scathril ray's beam: flies and plays as its template says (speed, duration).
class VFXScathrilRayContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
