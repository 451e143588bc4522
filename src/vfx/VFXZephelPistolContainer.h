#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel pistol's bolt: flies and plays as its template says (speed, duration).
class VFXZephelPistolContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
