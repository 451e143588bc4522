#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Rattlebore's slug: flies and plays as its template says (speed, duration).
class VFXBrutePistolContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
