#pragma once

#include "vfx/VFXSustainedLaser.h"

namespace Cindral::Dungeon::Effects {

// The disintegration ray's cone: stretched along Z (16.16 long) keeping its width, springs out at
// once, stops and clears its three muzzle systems as it collapses over 0.9 s, and holds a shake of
// 0.2 while it lasts.
class VFXScathrilRayLaser : public VFXSustainedLaser {
public:
    VFXScathrilRayLaser() : VFXSustainedLaser(Shape()) {}

private:
    static Profile Shape()
    {
        Profile shape;
        shape.stretch = Stretch::AxisOnly;
        shape.length = 16.16f;
        shape.growTime = 0.0f;
        shape.shake = 0.2f;
        shape.muzzleSystems = true;
        shape.farField = "rescaleConePivot";
        shape.nearField = "conePivot";
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
