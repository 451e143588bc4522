#pragma once

#include "vfx/VFXSustainedLaser.h"

namespace Cindral::Dungeon::Effects {

// The heavy ravager's cannon beam: the cannon's beam on its own template.
class VFXRavagerHeavyNerrowCannonLaser : public VFXSustainedLaser {
public:
    VFXRavagerHeavyNerrowCannonLaser() : VFXSustainedLaser(Shape()) {}

private:
    static Profile Shape()
    {
        Profile shape;
        shape.length = 9.97f;
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
