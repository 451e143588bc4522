#pragma once

#include "vfx/VFXPlasmaCulverinBarrel.h"
#include "vfx/VFXPlasmaCulverinHitEnd.h"
#include "vfx/VFXPlasmaCulverinLaser.h"
#include "vfx/VFXTimedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The plasma culverin's shot: the caliver's chain (fields "barrel", "laser", "hitEnd"). Its hit on
// the target is its own container.
class VFXPlasmaCulverinContainer : public VFXTimedLaserContainer {
public:
    VFXPlasmaCulverinContainer() : VFXTimedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::Immediate;
        shape.parts[BARREL] = ChildPath::Holding<VFXPlasmaCulverinBarrel>("barrel", "VFXPlasmaCulverinBarrel");
        shape.parts[LASER] = ChildPath::Holding<VFXPlasmaCulverinLaser>("laser", "VFXPlasmaCulverinLaser");
        shape.parts[HIT_END] = ChildPath::Holding<VFXPlasmaCulverinHitEnd>("hitEnd", "VFXPlasmaCulverinHitEnd");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
