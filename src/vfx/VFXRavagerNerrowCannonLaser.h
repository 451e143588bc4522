#pragma once

#include "vfx/VFXSustainedLaser.h"

namespace Cindral::Dungeon::Effects {

// The ravager's cannon beam: stretched along Z (9.97 long), grows in 0.05 s, collapses over 0.9 s.
class VFXRavagerNerrowCannonLaser : public VFXSustainedLaser {
public:
    VFXRavagerNerrowCannonLaser() : VFXSustainedLaser(Shape()) {}

private:
    static Profile Shape()
    {
        Profile shape;
        shape.length = 9.97f;
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
