#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The lightning carbine's bolt: flies and plays as its template says (speed, duration).
class VFXZorrikCarbineContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
