#pragma once

#include "vfx/VFXGlarePistolBarrelLoading.h"
#include "vfx/VFXGlarePistolBarrel.h"
#include "vfx/VFXGlarePistolHitEnd.h"
#include "vfx/VFXGlarePistolLaser.h"
#include "vfx/VFXTimedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The glare pistol's shot: the charging glow, the flash and the bolt together, the hit 0.4 s later
// (fields "barrelLoading", "barrel", "laser", "hitEnd").
class VFXGlarePistolContainer : public VFXTimedLaserContainer {
public:
    VFXGlarePistolContainer() : VFXTimedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::Pistol;
        shape.parts[BARREL_LOADING] = ChildPath::Holding<VFXGlarePistolBarrelLoading>("barrelLoading", "VFXGlarePistolBarrelLoading");
        shape.parts[BARREL] = ChildPath::Holding<VFXGlarePistolBarrel>("barrel", "VFXGlarePistolBarrel");
        shape.parts[LASER] = ChildPath::Holding<VFXGlarePistolLaser>("laser", "VFXGlarePistolLaser");
        shape.parts[HIT_END] = ChildPath::Holding<VFXGlarePistolHitEnd>("hitEnd", "VFXGlarePistolHitEnd");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
