#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Scathril ray's hit, from the shooter to a target: flies and plays as its template says (speed, duration).
class VFXScathrilRayHitContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
