#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy Zephel rifle's bolt: flies and plays as its template says (speed, duration).
class VFXHeavyZephelRifleContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
