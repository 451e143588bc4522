#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy Zephel rifle's stray bolt to an empty cell: flies and plays as its template says (speed, duration).
class VFXHeavyZephelRifleLightningFloorContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
