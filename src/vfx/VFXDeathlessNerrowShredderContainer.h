/*
 * Describes a laser shot as data: Shape fills a profile with the chain to run and the four parts
 * to look up, and the constructor hands it to the base class. Nothing is overridden here, so
 * running the parts is left to the base.
 */
#pragma once

#include "vfx/VFXDeathlessNerrowShredderLaser.h"
#include "vfx/VFXNerrowShredderBarrel.h"
#include "vfx/VFXNerrowShredderBarrelLoading.h"
#include "vfx/VFXNerrowShredderHitExplosion.h"
#include "vfx/VFXSustainedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy shredder's shot: the shredder's charged chain with its own beam (fields
// "barrelLoading1", "barrel1", "laser1", "hitExplosion1").
class VFXDeathlessNerrowShredderContainer : public VFXSustainedLaserContainer {
public:
    VFXDeathlessNerrowShredderContainer() : VFXSustainedLaserContainer(Shape()) {}

private:
    // Static because it supplies the base constructor's argument, before there is an object to
    // call a member on.
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::Charged;
        // Each part's class is given twice, as a type and as text; renaming one means changing
        // both.
        shape.parts[BARREL_LOADING] = ChildPath::Holding<VFXNerrowShredderBarrelLoading>("barrelLoading1", "VFXNerrowShredderBarrelLoading");
        shape.parts[BARREL] = ChildPath::Holding<VFXNerrowShredderBarrel>("barrel1", "VFXNerrowShredderBarrel");
        shape.parts[LASER] = ChildPath::Holding<VFXDeathlessNerrowShredderLaser>("laser1", "VFXDeathlessNerrowShredderLaser");
        shape.parts[HIT_EXPLOSION] = ChildPath::Holding<VFXNerrowShredderHitExplosion>("hitExplosion1", "VFXNerrowShredderHitExplosion");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
