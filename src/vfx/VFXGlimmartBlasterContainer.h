#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blaster's shot: on arrival it sounds the impact on a body, or on the floor for a
// shot marked as landing there (a volley's shot at an empty cell).
class VFXGlimmartBlasterContainer : public VFXProjectileContainer {
public:
    static constexpr const char* IMPACT_BODY = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_GlimmartBLASTER_IMPACTsurENNEMIE";
    static constexpr const char* IMPACT_FLOOR = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_GlimmartBLASTER_IMPACTauSOL";

    void SetOnFloor(bool value = true) { onFloor = value; }
    bool IsOnFloor() const { return onFloor; }
    const char* GetImpactSound() const { return onFloor ? IMPACT_FLOOR : IMPACT_BODY; }

protected:
    void Reached() override;

private:
    bool onFloor = false;
};

} // namespace Cindral::Dungeon::Effects
