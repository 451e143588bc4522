#pragma once

#include "vfx/VFXFloorImpactContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blaster's shot, with its own body and floor impact sounds.
class VFXGlimmartBlasterContainer : public VFXFloorImpactContainer {
public:
    static constexpr const char* IMPACT_BODY = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_GlimmartBLASTER_IMPACTsurENNEMIE";
    static constexpr const char* IMPACT_FLOOR = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_GlimmartBLASTER_IMPACTauSOL";

    VFXGlimmartBlasterContainer() : VFXFloorImpactContainer(IMPACT_BODY, IMPACT_FLOOR) {}
};

} // namespace Cindral::Dungeon::Effects
