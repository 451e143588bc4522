/*
 * Hands the floor impact base class this weapon's bullet, burst and pair of impact sounds.
 */
#pragma once

#include "vfx/VFXGlimmartBlasterBullet.h"
#include "vfx/VFXGlimmartBlasterHitExplosion.h"
#include "vfx/VFXFloorImpactContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blaster's incendiary shot, with its own body and floor impact sounds.
class VFXGlimmartBlasterContainer : public VFXFloorImpactContainer {
public:
    // Chosen by GetImpactSound() while onFloor is false, its initial value; SetOnFloor() switches
    // to the floor event.
    static constexpr const char* IMPACT_BODY = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_GlimmartBLASTER_IMPACTsurENNEMIE";
    static constexpr const char* IMPACT_FLOOR = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_GlimmartBLASTER_IMPACTauSOL";

    VFXGlimmartBlasterContainer() : VFXFloorImpactContainer(Shape(), IMPACT_BODY, IMPACT_FLOOR) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        // BARREL is left unnamed, so this shot starts with its bullet; the muzzle flash has a
        // container of its own, played once for a volley.
        shape.parts[BULLET] = ChildPath::Holding<VFXGlimmartBlasterBullet>("bullet1", "VFXGlimmartBlasterBullet");
        shape.parts[HIT] = ChildPath::Holding<VFXGlimmartBlasterHitExplosion>("hitExplosion1", "VFXGlimmartBlasterHitExplosion");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
