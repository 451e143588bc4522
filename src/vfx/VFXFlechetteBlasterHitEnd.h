#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The dart blaster's flash at the target: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXFlechetteBlasterHitEnd : public VFX {
};

} // namespace Cindral::Dungeon::Effects
