#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Pyrelance's glow at the target: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXPyrelanceHitEnd : public VFX {
};

} // namespace Cindral::Dungeon::Effects
