#pragma once

#include "vfx/VFXPyrelanceBarrel.h"
#include "vfx/VFXPyrelanceHitEnd.h"
#include "vfx/VFXPyrelanceLaser.h"
#include "vfx/VFXTimedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The Pyrelance's beam: the plasma chain under the data-net snapshot, holding a camera shake of 0.2,
// its muzzle and bolt fading from the bolt's duration (fields "barrel", "laser", "hitEnd").
class VFXPyrelanceContainer : public VFXTimedLaserContainer {
public:
    VFXPyrelanceContainer() : VFXTimedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::SunBeam;
        shape.parts[BARREL] = ChildPath::Holding<VFXPyrelanceBarrel>("barrel", "VFXPyrelanceBarrel");
        shape.parts[LASER] = ChildPath::Holding<VFXPyrelanceLaser>("laser", "VFXPyrelanceLaser");
        shape.parts[HIT_END] = ChildPath::Holding<VFXPyrelanceHitEnd>("hitEnd", "VFXPyrelanceHitEnd");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
