#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel pistol's stray bolt to an empty cell: flies and plays as its template says (speed, duration).
class VFXZephelPistolLightningFloorContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
