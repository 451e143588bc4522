#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// A torsion cannon's shell: flies and plays as its template says (speed, duration).
class VFXTorsionCannonContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
