#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy grav cannon's shell: flies and plays as its template says (speed, duration).
class VFXHeavyGravCannonContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
