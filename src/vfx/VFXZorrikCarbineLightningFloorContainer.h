#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zorrik carbine's stray bolt to an empty cell: flies and plays as its template says (speed, duration).
class VFXZorrikCarbineLightningFloorContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
