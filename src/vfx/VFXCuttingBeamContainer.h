#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The cutting-beam construct's beam: flies and plays as its template says (speed, duration).
class VFXCuttingBeamContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
