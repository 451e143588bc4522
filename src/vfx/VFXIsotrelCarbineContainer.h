#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Isotrel carbine's shot: flies and plays as its template says (speed, duration).
class VFXIsotrelCarbineContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
