#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The gun platform's shell: flies and plays as its template says (speed, duration).
class VFXRavagerNerrowCannonContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
