#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel rifle's bolt: flies and plays as its template says (speed, duration).
class VFXZephelRifleContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
