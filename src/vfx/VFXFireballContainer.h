#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The star-god's fireball: flies and plays as its template says (speed, duration).
class VFXFireballContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
