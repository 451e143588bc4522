#pragma once

#include "vfx/VFXSustainedLaser.h"

namespace Cindral::Dungeon::Effects {

// The heavy shredder's beam: stretched along X (10 long), grows along X in 0.05 s and collapses to
// a tenth of its width over 0.4 s.
class VFXDeathlessNerrowShredderLaser : public VFXSustainedLaser {
public:
    VFXDeathlessNerrowShredderLaser() : VFXSustainedLaser(Shape()) {}

private:
    static Profile Shape()
    {
        Profile shape;
        shape.axis = 0;
        shape.length = 10.0f;
        shape.growFrom = {0.1f, 1.0f, 1.0f};
        shape.collapseTo = {1.0f, 0.1f, 0.1f};
        shape.collapseTime = 0.4f;
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
