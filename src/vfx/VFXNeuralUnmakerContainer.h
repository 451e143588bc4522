#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The sniper's neural unmaker round: flies and plays as its template says (speed, duration).
class VFXNeuralUnmakerContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
