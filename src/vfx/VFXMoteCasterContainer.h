#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The mote caster's motes: flies and plays as its template says (speed, duration).
class VFXMoteCasterContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
