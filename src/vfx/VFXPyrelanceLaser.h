#pragma once

#include "vfx/VFXTimedLaser.h"

namespace Cindral::Dungeon::Effects {

// The Pyrelance's beam: stretched along Z (9.751 long), no arrival; it stops emitting at its
// duration and ends 1.5 s later.
class VFXPyrelanceLaser : public VFXTimedLaser {
public:
    VFXPyrelanceLaser() : VFXTimedLaser({2, 9.751f, Arrival::None, 0.0f, true}) {}
};

} // namespace Cindral::Dungeon::Effects
