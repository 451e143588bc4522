#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel rifle's chained bolt: flies and plays as its template says (speed, duration).
class VFXZephelRifleLightningContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
