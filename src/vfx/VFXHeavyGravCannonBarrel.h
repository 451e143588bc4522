#pragma once

#include "vfx/VFXBallBarrel.h"

namespace Cindral::Dungeon::Effects {

// The heavy grav cannon's muzzle flash.
class VFXHeavyGravCannonBarrel : public VFXBallBarrel {
};

} // namespace Cindral::Dungeon::Effects
