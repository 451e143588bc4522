#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavier gun platform's shell: flies and plays as its template says (speed, duration).
class VFXRavagerHeavyNerrowCannonContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
