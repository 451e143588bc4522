#pragma once

#include "vfx/VFXSustainedLaser.h"

namespace Cindral::Dungeon::Effects {

// The shredder's overload beam: a bare beam stretched along Z (7.05 long) once, at its first aim,
// which it keeps while it follows the shooter; its arrival comes 0.05 s after Play, and its
// collapse only stops its emission.
class VFXNerrowShredderOverloadLaser : public VFXSustainedLaser {
public:
    VFXNerrowShredderOverloadLaser() : VFXSustainedLaser(Shape()) {}

private:
    static Profile Shape()
    {
        Profile shape;
        shape.stretch = Stretch::FirstOnly;
        shape.length = 7.05f;
        shape.pivots = false;
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
