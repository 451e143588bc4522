#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The plasma culverin's hit on a target: flies and plays as its template says (speed, duration).
class VFXPlasmaCulverinHitContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
