#pragma once

#include "vfx/VFXSustainedLaser.h"

namespace Cindral::Dungeon::Effects {

// The heat-ray blaster's beam: stretched along Z (10.14 long), grows in 0.2 s, collapses to a tenth
// over 0.9 s, and holds a shake of 0.2 while it lasts.
class VFXScorvaneBlasterLaser : public VFXSustainedLaser {
public:
    VFXScorvaneBlasterLaser() : VFXSustainedLaser(Shape()) {}

private:
    static Profile Shape()
    {
        Profile shape;
        shape.length = 10.14f;
        shape.growTime = 0.2f;
        shape.collapseTo = {0.1f, 0.1f, 0.1f};
        shape.shake = 0.2f;
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
