#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel scourge's lash: flies and plays as its template says (speed, duration).
class VFXZephelScourgeContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
