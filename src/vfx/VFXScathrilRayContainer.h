#pragma once

#include "vfx/VFXScathrilRayBarrelLoading.h"
#include "vfx/VFXScathrilRayLaser.h"
#include "vfx/VFXSustainedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The disintegration ray's shot: a charging glow of 1.2 s, then the cone with arrival and
// completion at once (fields "barrelLoading", "laser"); it follows the muzzle while it charges. Its
// hit is its own container.
class VFXScathrilRayContainer : public VFXSustainedLaserContainer {
public:
    VFXScathrilRayContainer() : VFXSustainedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::Ray;
        shape.parts[BARREL_LOADING] = ChildPath::Holding<VFXScathrilRayBarrelLoading>("barrelLoading", "VFXScathrilRayBarrelLoading");
        shape.parts[LASER] = ChildPath::Holding<VFXScathrilRayLaser>("laser", "VFXScathrilRayLaser");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
