#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Quellite rifle's hit explosion: plays its authored particles, clip and sounds and ends after
// its own duration.
class VFXQuelliteRifleHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
