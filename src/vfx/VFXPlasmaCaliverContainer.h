#pragma once

#include "vfx/VFXPlasmaCaliverBarrel.h"
#include "vfx/VFXPlasmaCaliverHitEnd.h"
#include "vfx/VFXPlasmaCaliverLaser.h"
#include "vfx/VFXTimedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The plasma caliver's shot: flash, bolt, hit and completion at once; it leaves when the bolt
// ends (fields "barrel", "laser", "hitEnd"). Its hit on the target is its own container.
class VFXPlasmaCaliverContainer : public VFXTimedLaserContainer {
public:
    VFXPlasmaCaliverContainer() : VFXTimedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::Immediate;
        shape.parts[BARREL] = ChildPath::Holding<VFXPlasmaCaliverBarrel>("barrel", "VFXPlasmaCaliverBarrel");
        shape.parts[LASER] = ChildPath::Holding<VFXPlasmaCaliverLaser>("laser", "VFXPlasmaCaliverLaser");
        shape.parts[HIT_END] = ChildPath::Holding<VFXPlasmaCaliverHitEnd>("hitEnd", "VFXPlasmaCaliverHitEnd");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
