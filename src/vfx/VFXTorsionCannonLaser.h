#pragma once

#include "vfx/VFXSustainedLaser.h"

namespace Cindral::Dungeon::Effects {

// The torsion cannon's beam: its far-end pivot is stretched (23.69 long along Z at a world scale of
// 1), it grows in 0.1 s, stops and clears its three muzzle systems as it collapses flat over 0.9 s,
// and holds a shake of 0.3 while it lasts.
class VFXTorsionCannonLaser : public VFXSustainedLaser {
public:
    VFXTorsionCannonLaser() : VFXSustainedLaser(Shape()) {}

private:
    static Profile Shape()
    {
        Profile shape;
        shape.stretch = Stretch::FarPivot;
        shape.growTime = 0.1f;
        shape.collapseTo = {1.0f, 1.0f, 0.1f};
        shape.shake = 0.3f;
        shape.muzzleSystems = true;
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
