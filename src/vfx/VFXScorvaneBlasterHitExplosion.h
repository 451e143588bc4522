#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The heat-ray blaster's hit explosion: plays its authored particles, clip and sounds and ends
// after its own duration.
class VFXScorvaneBlasterHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
