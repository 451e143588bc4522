#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The torsion cannon's blast around its target: flies and plays as its template says (speed, duration).
class VFXTorsionCannonHitContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
