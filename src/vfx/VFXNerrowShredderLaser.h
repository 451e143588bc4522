#pragma once

#include "vfx/VFXSustainedLaser.h"

namespace Cindral::Dungeon::Effects {

// The shredder's beam: stretched along Z (7.05 long), grown and collapsed as the cannon's.
class VFXNerrowShredderLaser : public VFXSustainedLaser {
public:
    VFXNerrowShredderLaser() : VFXSustainedLaser(Shape()) {}

private:
    static Profile Shape()
    {
        Profile shape;
        shape.length = 7.05f;
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
