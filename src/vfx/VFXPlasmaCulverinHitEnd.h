#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The plasma culverin's flash at the target: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXPlasmaCulverinHitEnd : public VFX {
};

} // namespace Cindral::Dungeon::Effects
