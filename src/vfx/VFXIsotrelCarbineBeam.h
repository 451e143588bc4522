#pragma once

#include "vfx/VFXStretchedBeam.h"

namespace Cindral::Dungeon::Effects {

// The Isotrel carbine's beam, stretched along Z (9.84 long).
class VFXIsotrelCarbineBeam : public VFXStretchedBeam {
public:
    VFXIsotrelCarbineBeam() : VFXStretchedBeam(2, 9.84f) {}
};

} // namespace Cindral::Dungeon::Effects
