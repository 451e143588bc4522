#pragma once

#include "vfx/VFXFlechetteBlasterBarrel.h"
#include "vfx/VFXFlechetteBlasterHitEnd.h"
#include "vfx/VFXFlechetteBlasterLaser.h"
#include "vfx/VFXTimedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The dart blaster's shot: flash, bolt and hit end together, the hit after the bolt's authored
// delay; it follows the muzzle for life (fields "barrel", "laser", "hitEnd").
class VFXFlechetteBlasterContainer : public VFXTimedLaserContainer {
public:
    VFXFlechetteBlasterContainer() : VFXTimedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::Flechette;
        shape.parts[BARREL] = ChildPath::Holding<VFXFlechetteBlasterBarrel>("barrel", "VFXFlechetteBlasterBarrel");
        shape.parts[LASER] = ChildPath::Holding<VFXFlechetteBlasterLaser>("laser", "VFXFlechetteBlasterLaser");
        shape.parts[HIT_END] = ChildPath::Holding<VFXFlechetteBlasterHitEnd>("hitEnd", "VFXFlechetteBlasterHitEnd");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
