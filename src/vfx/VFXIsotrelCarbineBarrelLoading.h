#pragma once

#include "vfx/VFXStretchedBeam.h"

namespace Cindral::Dungeon::Effects {

// The Isotrel carbine's muzzle glow, itself stretched toward the target along X (9.84 long).
class VFXIsotrelCarbineBarrelLoading : public VFXStretchedBeam {
public:
    VFXIsotrelCarbineBarrelLoading() : VFXStretchedBeam(0, 9.84f) {}
};

} // namespace Cindral::Dungeon::Effects
