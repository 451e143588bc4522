#pragma once

#include "vfx/VFXStretchedBeam.h"

namespace Cindral::Dungeon::Effects {

// The Quellite rifle's beam, stretched along X (20.31 long).
class VFXQuelliteRifleBeam : public VFXStretchedBeam {
public:
    VFXQuelliteRifleBeam() : VFXStretchedBeam(0, 20.31f) {}
};

} // namespace Cindral::Dungeon::Effects
