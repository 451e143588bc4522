#pragma once

#include "vfx/VFXNerrowShredderBarrel.h"
#include "vfx/VFXNerrowShredderBarrelLoading.h"
#include "vfx/VFXNerrowShredderHitExplosion.h"
#include "vfx/VFXNerrowShredderLaser.h"
#include "vfx/VFXSustainedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The shredder's shot: a charging glow, then the cannon's chain (fields "barrelLoading", "barrel",
// "laser", "hitExplosion"); it follows the muzzle while the glow charges.
class VFXNerrowShredderContainer : public VFXSustainedLaserContainer {
public:
    VFXNerrowShredderContainer() : VFXSustainedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::Charged;
        shape.parts[BARREL_LOADING] = ChildPath::Holding<VFXNerrowShredderBarrelLoading>("barrelLoading", "VFXNerrowShredderBarrelLoading");
        shape.parts[BARREL] = ChildPath::Holding<VFXNerrowShredderBarrel>("barrel", "VFXNerrowShredderBarrel");
        shape.parts[LASER] = ChildPath::Holding<VFXNerrowShredderLaser>("laser", "VFXNerrowShredderLaser");
        shape.parts[HIT_EXPLOSION] = ChildPath::Holding<VFXNerrowShredderHitExplosion>("hitExplosion", "VFXNerrowShredderHitExplosion");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
