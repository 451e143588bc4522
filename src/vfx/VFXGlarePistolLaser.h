#pragma once

#include "vfx/VFXTimedLaser.h"

namespace Cindral::Dungeon::Effects {

// The glare pistol's bolt: stretched along Z (8.49 long), arriving 0.4 s after it plays.
class VFXGlarePistolLaser : public VFXTimedLaser {
public:
    VFXGlarePistolLaser() : VFXTimedLaser({2, 8.49f, Arrival::Fixed, 0.4f, false}) {}
};

} // namespace Cindral::Dungeon::Effects
