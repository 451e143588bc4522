#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy grav cannon's blast around its target: flies and plays as its template says (speed, duration).
class VFXHeavyGravCannonHitContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
