#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel pistol's chained bolt: flies and plays as its template says (speed, duration).
class VFXZephelPistolLightningContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
