#pragma once

#include "vfx/VFXTimedLaser.h"

namespace Cindral::Dungeon::Effects {

// The neural unmaker's beam: stretched along X (19.678 long), arriving 0.1 s after it plays.
class VFXNeuralUnmakerLaser : public VFXTimedLaser {
public:
    VFXNeuralUnmakerLaser() : VFXTimedLaser({0, 19.678f, Arrival::Fixed, 0.1f, false}) {}
};

} // namespace Cindral::Dungeon::Effects
