#pragma once

#include "vfx/VFXTimedLaser.h"

namespace Cindral::Dungeon::Effects {

// The plasma culverin's bolt: stretched along Z (9.751 long); it reports no arrival.
class VFXPlasmaCulverinLaser : public VFXTimedLaser {
public:
    VFXPlasmaCulverinLaser() : VFXTimedLaser({2, 9.751f, Arrival::None, 0.0f, false}) {}
};

} // namespace Cindral::Dungeon::Effects
