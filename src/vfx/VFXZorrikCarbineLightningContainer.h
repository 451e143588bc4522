#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zorrik carbine's chained bolt: flies and plays as its template says (speed, duration).
class VFXZorrikCarbineLightningContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
