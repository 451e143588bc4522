#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blaster's burst where its shot lands: its authored particles, sounds and duration.
class VFXGlimmartBlasterHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
