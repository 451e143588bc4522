#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The heavy Glimmart blaster's burst where its shot lands: its authored particles, sounds and duration.
class VFXHeavyGlimmartBlasterHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
