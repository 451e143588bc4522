#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blaster's barrel flash: flies and plays as its template says (speed, duration).
class VFXGlimmartBlasterBarrelContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
