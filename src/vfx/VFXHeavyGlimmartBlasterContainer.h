/*
 * Configures the floor impact base class with the heavy weapon's parts and its own two sound
 * events.
 */
#pragma once

#include "vfx/VFXHeavyGlimmartBlasterBullet.h"
#include "vfx/VFXHeavyGlimmartBlasterHitExplosion.h"
#include "vfx/VFXFloorImpactContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy Glimmart blaster's incendiary shot, with its own body and floor impact sounds.
class VFXHeavyGlimmartBlasterContainer : public VFXFloorImpactContainer {
public:
    static constexpr const char* IMPACT_BODY = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_HEAVYglimmartBLASTER_IMPACTsurENNEMIE";
    static constexpr const char* IMPACT_FLOOR = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_HEAVYglimmartBLASTER_IMPACTauSOL";

    // The base keeps these two pointers as given, without copying the text, which is fine for
    // string literals because they last for the whole program.
    VFXHeavyGlimmartBlasterContainer() : VFXFloorImpactContainer(Shape(), IMPACT_BODY, IMPACT_FLOOR) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        // A new Profile has no part named, so leaving BARREL out is enough to declare a shot
        // without its own flash.
        Profile shape;
        shape.parts[BULLET] = ChildPath::Holding<VFXHeavyGlimmartBlasterBullet>("bullet1", "VFXHeavyGlimmartBlasterBullet");
        shape.parts[HIT] = ChildPath::Holding<VFXHeavyGlimmartBlasterHitExplosion>("hitExplosion1", "VFXHeavyGlimmartBlasterHitExplosion");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
