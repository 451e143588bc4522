/*
 * Supplies the laser container base with a profile that pairs each of three roles with a content
 * field and the class its child must hold.
 */
#pragma once

#include "vfx/VFXRavagerNerrowCannonBarrel.h"
#include "vfx/VFXRavagerNerrowCannonHitExplosion.h"
#include "vfx/VFXRavagerNerrowCannonLaser.h"
#include "vfx/VFXSustainedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The ravager's cannon shot: barrel, beam and hit explosion (fields "barrel", "laser", "hitExplosion").
class VFXRavagerNerrowCannonContainer : public VFXSustainedLaserContainer {
public:
    VFXRavagerNerrowCannonContainer() : VFXSustainedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        // A role left unassigned keeps the entry Profile gives it by default, so a further part
        // needs its own line here.
        Profile shape;
        shape.chain = Chain::Sustained;
        shape.parts[BARREL] = ChildPath::Holding<VFXRavagerNerrowCannonBarrel>("barrel", "VFXRavagerNerrowCannonBarrel");
        shape.parts[LASER] = ChildPath::Holding<VFXRavagerNerrowCannonLaser>("laser", "VFXRavagerNerrowCannonLaser");
        shape.parts[HIT_EXPLOSION] = ChildPath::Holding<VFXRavagerNerrowCannonHitExplosion>("hitExplosion", "VFXRavagerNerrowCannonHitExplosion");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
