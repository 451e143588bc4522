#pragma once

#include "vfx/VFXTimedLaser.h"

namespace Cindral::Dungeon::Effects {

// The dart blaster's bolt: stretched along Z (7.678 long), arriving after its authored delay.
class VFXFlechetteBlasterLaser : public VFXTimedLaser {
public:
    VFXFlechetteBlasterLaser() : VFXTimedLaser({2, 7.678f, Arrival::Authored, 0.0f, false}) {}
};

} // namespace Cindral::Dungeon::Effects
