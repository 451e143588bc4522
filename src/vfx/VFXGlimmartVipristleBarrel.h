#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart Vipristle's muzzle flash: its authored particles, sounds and duration.
class VFXGlimmartVipristleBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
