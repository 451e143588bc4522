#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart Vipristle's burst at its target: its authored particles, sounds and duration.
class VFXGlimmartVipristleHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
