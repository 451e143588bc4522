#pragma once

#include "vfx/VFXStretchedBeam.h"

namespace Cindral::Dungeon::Effects {

// The mote caster's beam, stretched along Z (7.89 long).
class VFXMoteCasterBeam : public VFXStretchedBeam {
public:
    VFXMoteCasterBeam() : VFXStretchedBeam(2, 7.89f) {}
};

} // namespace Cindral::Dungeon::Effects
