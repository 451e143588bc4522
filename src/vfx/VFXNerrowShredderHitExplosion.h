#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The shredder's hit explosion: plays its authored particles, clip and sounds and ends after its
// own duration.
class VFXNerrowShredderHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
