#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The rod's and the third lord's staff bolt: flies and plays as its template says (speed, duration).
class VFXThalvernContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
