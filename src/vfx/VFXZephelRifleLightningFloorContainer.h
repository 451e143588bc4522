#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel rifle's stray bolt to an empty cell: flies and plays as its template says (speed, duration).
class VFXZephelRifleLightningFloorContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
