#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// A Brazimor combustor's burst: flies and plays as its template says (speed, duration).
class VFXBrazimorCombustorContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
