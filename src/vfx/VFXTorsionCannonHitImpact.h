#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The torsion cannon's impact at the target: plays its authored particles, clip and sounds and ends
// after its own duration.
class VFXTorsionCannonHitImpact : public VFX {
};

} // namespace Cindral::Dungeon::Effects
