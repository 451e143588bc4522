#pragma once

#include "vfx/VFXScorvaneBlasterBarrel.h"
#include "vfx/VFXScorvaneBlasterHitExplosion.h"
#include "vfx/VFXScorvaneBlasterLaser.h"
#include "vfx/VFXSustainedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The heat-ray blaster's shot: barrel, beam and hit explosion (fields "barrel", "laser",
// "hitExplosion"); it completes as the beam arrives and follows the muzzle for its whole life.
class VFXScorvaneBlasterContainer : public VFXSustainedLaserContainer {
public:
    VFXScorvaneBlasterContainer() : VFXSustainedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::EarlyCompletion;
        shape.parts[BARREL] = ChildPath::Holding<VFXScorvaneBlasterBarrel>("barrel", "VFXScorvaneBlasterBarrel");
        shape.parts[LASER] = ChildPath::Holding<VFXScorvaneBlasterLaser>("laser", "VFXScorvaneBlasterLaser");
        shape.parts[HIT_EXPLOSION] = ChildPath::Holding<VFXScorvaneBlasterHitExplosion>("hitExplosion", "VFXScorvaneBlasterHitExplosion");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
